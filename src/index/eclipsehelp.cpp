// The Eclipse help plug-in written into the HTML output.

#include "eclipsehelp.h"

#include <cstdlib>

#include "config.h"
#include "message.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"

EclipseHelp::~EclipseHelp()
{
  // Detaches the stream while m_tocfile still exists, which matters when finalize has not run;
  // after finalize the device is already null.
  m_tocstream.setDevice(nullptr);
}

void EclipseHelp::indent()
{
  for (int i = 0; i < m_depth; i++)
    m_tocstream << "  ";
}

void EclipseHelp::closedTag()
{
  // addContentsItem leaves each start tag unfinished, because whether the topic has children shows
  // only at the next call. Here it has none, so it ends as an empty element; with nothing pending
  // the call does nothing.
  if (!m_endtag) return;
  m_tocstream << "/>\n";
  m_endtag = false;
}

void EclipseHelp::openedTag()
{
  if (!m_endtag) return;
  m_tocstream << ">\n";
  m_endtag = false;
}

void EclipseHelp::initialize()
{
  QCString name = Config_getString("HTML_OUTPUT") + "/toc.xml";
  m_tocfile = std::make_unique<QFile>(name);
  if (!m_tocfile->open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", name.data());
    exit(1);
  }
  m_tocstream.setDevice(m_tocfile.get());

  QCString title = Config_getString("PROJECT_NAME");
  if (title.isEmpty()) title = "Quorvex generated documentation";
  m_tocstream << "<toc label=\"" << convertToXML(title) << "\" topic=\"index"
              << Quorvex::htmlFileExtension << "\">\n";
  m_depth++;
}

void EclipseHelp::incContentsDepth()
{
  // Only a topic still waiting for its end becomes a parent; after a left-out item the
  // children stay at the item's own level, under its parent.
  bool opened = m_endtag;
  // Clears m_endtag, so its value had to be saved first.
  openedTag();
  m_levels.push_back(opened);
  if (opened) m_depth++;
}

void EclipseHelp::decContentsDepth()
{
  // Ends a childless last child before its parent's end tag is written.
  closedTag();
  ASSERT(!m_levels.empty());
  if (m_levels.empty()) return;
  bool opened = m_levels.back();
  m_levels.pop_back();
  if (!opened) return;
  // Lowered before indenting so that the end tag lines up with its start tag: a topic written at
  // depth 1 has children at depth 2 and is closed at depth 1 again.
  m_depth--;
  indent();
  m_tocstream << "</topic>\n";
}

void EclipseHelp::addContentsItem(bool, const char *name, const char *, const char *file,
                                  const char *anchor, bool, bool, Definition *)
{
  // The file exists only between initialize and finalize; items arriving outside that span are
  // dropped.
  if (!m_tocfile) return;
  // Runs even for an item that is then left out. That leaves m_endtag false, so a following
  // incContentsDepth records a level without a topic.
  closedTag();
  if (file && file[0] == '^') return; // an absolute address has no place in the plug-in

  indent();
  m_tocstream << "<topic label=\"" << convertToXML(name) << "\"";
  // After a leading '!' the rest is used as given, with neither extension nor anchor added.
  // Otherwise "files" with anchor "a1" becomes "files", the HTML extension and "#a1". A null file
  // gives a topic without a link.
  if (file && file[0] == '!')
  {
    m_tocstream << " href=\"" << convertToXML(file + 1) << "\"";
  }
  else if (file)
  {
    QCString href = QCString(file) + Quorvex::htmlFileExtension;
    if (anchor) href += QCString("#") + anchor;
    m_tocstream << " href=\"" << convertToXML(href) << "\"";
  }
  m_endtag = true;
}

void EclipseHelp::finalize()
{
  if (!m_tocfile) return;
  closedTag();
  // levels the callers left open are closed so that the file stays well-formed
  while (!m_levels.empty())
  {
    bool opened = m_levels.back();
    m_levels.pop_back();
    if (!opened) continue;
    m_depth--;
    indent();
    m_tocstream << "</topic>\n";
  }
  m_depth--;
  m_tocstream << "</toc>\n";
  m_tocstream.setDevice(nullptr);
  m_tocfile->close();
  m_tocfile.reset();

  QCString name = Config_getString("HTML_OUTPUT") + "/plugin.xml";
  QFile pluginFile(name);
  if (!pluginFile.open(IO_WriteOnly))
  {
    // Unlike a failure to open toc.xml, this does not end the program, and the finished toc.xml
    // stays.
    err("Failed to open file %s for writing!\n", name.data());
    return;
  }
  QCString docId = convertToXML(Config_getString("ECLIPSE_DOC_ID"));
  FTextStream t(&pluginFile);
  t << "<plugin name=\"" << docId << "\" id=\"" << docId << "\"\n";
  t << "        version=\"1.0.0\" provider-name=\"Quorvex\">\n";
  t << "  <extension point=\"org.eclipse.help.toc\">\n";
  t << "    <toc file=\"toc.xml\" primary=\"true\" />\n";
  t << "  </extension>\n";
  t << "</plugin>\n";
}
