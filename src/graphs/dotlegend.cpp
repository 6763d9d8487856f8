// The legend graph of made-up classes explaining the graph notation.

#include "dotlegend.h"

#include "config.h"
#include "dot.h"
#include "dotgraph.h"
#include "dotwritehelpers.h"
#include "filenames.h"
#include "ftextstream.h"
#include "indexlist.h"
#include "language.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "quorvex.h"
#include "translator.h"

// Writes a fixed graph of sample classes as DOT text and queues a run of the graph tool for its
// picture. The text is first built in memory, because its MD5 digest decides, together with the
// presence of the image, whether a new run is needed. If the DOT file cannot be written, the
// function reports an error and returns before registering anything. Otherwise the image is
// registered whether or not it was drawn again, and for SVG an object is also added for the legend
// page.
void generateGraphLegend(const char *path)
{
  checkGraphOutputDir(path);

  QGString buf;
  {
    FTextStream md5stream(&buf);
    writeGraphHeader(md5stream, theTranslator->trLegendTitle());
    const QCString fs = QCString().setNum(getDotFontSize());
    const QCString fn = getDotFontName();
    const QCString &ext = Quorvex::htmlFileExtension;
    // A box: its shape overrides the record shape of the header.
    auto box = [&](const char *node, const char *label, const char *rest)
    {
      md5stream << "  " << node << " [shape=\"box\",label=\"" << label << "\",fontsize=\"" << fs
                << "\",height=0.2,width=0.4,fontname=\"" << fn << "\"," << rest << "];\n";
    };
    // The link starts with '$', the form of a node URL with an empty external reference:
    // "classUsed" becomes "$classUsed" plus the HTML extension.
    auto linkedBox = [&](const char *node, const char *label, const char *color, const char *cls)
    {
      QCString rest;
      rest.sprintf("color=\"%s\",URL=\"$%s", color, cls);
      rest += ext + "\"";
      box(node, label, rest.data());
    };
    // The edge runs from base to derived class, and dir="back" puts the arrow head at the base.
    auto edge = [&](const char *from, const char *to, const char *color, const char *style,
                    const char *label)
    {
      md5stream << "  " << from << " -> " << to << " [dir=\"back\",color=\"" << color
                << "\",fontsize=\"" << fs << "\",style=\"" << style << "\",";
      // A null label leaves the attribute out altogether.
      if (label) md5stream << "label=\"" << label << "\",";
      md5stream << "fontname=\"" << fn << "\"];\n";
    };
    // The colours here must follow the normal look in dotnode.cpp: a filled grey box for the root,
    // a red border for a truncated node, a grey border for one without a link, and edge colours as
    // in normalEdgeColorMap.
    box("Node9", "Inherited", "fillcolor=\"grey75\",style=\"filled\" fontcolor=\"black\"");
    edge("Node10", "Node9", "midnightblue", "solid", nullptr);
    linkedBox("Node10", "PublicBase", "black", "classPublicBase");
    edge("Node11", "Node10", "midnightblue", "solid", nullptr);
    linkedBox("Node11", "Truncated", "red", "classTruncated");
    edge("Node13", "Node9", "darkgreen", "solid", nullptr);
    linkedBox("Node13", "ProtectedBase", "black", "classProtectedBase");
    edge("Node14", "Node9", "firebrick4", "solid", nullptr);
    linkedBox("Node14", "PrivateBase", "black", "classPrivateBase");
    edge("Node15", "Node9", "midnightblue", "solid", nullptr);
    box("Node15", "Undocumented", "color=\"grey75\"");
    edge("Node16", "Node9", "midnightblue", "solid", nullptr);
    linkedBox("Node16", "Templ< int >", "black", "classTempl");
    edge("Node17", "Node16", "orange", "dashed", "< int >");
    linkedBox("Node17", "Templ< T >", "black", "classTempl");
    edge("Node18", "Node9", "darkorchid3", "dashed", "m_usedClass");
    linkedBox("Node18", "Used", "black", "classUsed");
    writeGraphFooter(md5stream);
  }
  const QCString theGraph(buf.data(), buf.length());
  const QCString sigStr = md5Hex(buf.data(), buf.length());

  const QCString absPath = QDir(path).absPath();
  const QCString absBaseName = absPath + "/graph_legend";
  const QCString absDotName = absBaseName + ".dot";
  const QCString imgExt = Config_getEnum("DOT_IMAGE_FORMAT");
  const QCString imgName = "graph_legend." + imgExt;
  const QCString absImgName = absBaseName + "." + imgExt;

  // The signature check stands first, so the image is looked for only when the signature gave no
  // reason to draw.
  if (checkAndUpdateMd5Signature(absBaseName, sigStr) || !checkDeliverables(absImgName))
  {
    if (!writeGraphText(absDotName, theGraph))
    {
      err("Could not open file %s for writing\n", absDotName.data());
      return;
    }
    queueGraphRun(absDotName, absPath, true, absImgName, {{imgExt, absImgName}}, absBaseName,
                  sigStr);
  }
  else
  {
    removeDotGraph(absDotName);
  }
  // Done on the path without a new run as well, since the image belongs to the output either way.
  if (Quorvex::indexList) Quorvex::indexList->addImageFile(imgName);
  if (imgExt == "svg")
    DotManager::instance()->addSVGObject(absBaseName + Config_getString("HTML_FILE_EXTENSION"),
                                         "graph_legend", absImgName, QCString());
}
