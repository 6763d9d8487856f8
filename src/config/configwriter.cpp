// Writing the store back out: the configuration template and the config.xml description.
#include "config.h"
#include "ftextstream.h"
#include "textescape.h"
#include "version.h"

// Names are padded to this width so that every "=" of a template lines up.
static const int kNameWidth = 23;
static const char kDashedLine[] =
    "#---------------------------------------------------------------------------\n";

QCString ConfigOption::convertToComment(const QCString &s, const QCString &u)
{
  QCString result;
  if (!s.isEmpty())
  {
    QCString tmp = s.stripWhiteSpace();
    const char *p = tmp.data();
    result += "#";
    if (*p && *p != '\n') result += " ";
    char c;
    while ((c = *p++))
    {
      if (c == '\n')
      {
        result += "\n#";
        if (*p && *p != '\n') result += " ";
      }
      else
      {
        result += c;
      }
    }
    result += "\n";
  }
  if (!u.isEmpty())
  {
    if (!result.isEmpty()) result += "\n";
    result += u;
  }
  return result;
}

void ConfigOption::writeBoolValue(FTextStream &t, bool v)
{
  t << (v ? " YES" : " NO");
}

void ConfigOption::writeIntValue(FTextStream &t, int i)
{
  t << " " << i;
}

void ConfigOption::writeStringValue(FTextStream &t, const QCString &s)
{
  QCString se = configStringRecode(s, "UTF-8", m_encoding);
  if (se.isEmpty()) return;
  t << " ";
  const char *p = se.data();
  bool needsQuotes = false;
  for (const char *q = p; *q; q++)
  {
    char c = *q;
    if (c == ' ' || c == '\n' || c == '\t' || c == '"' || c == '#')
    {
      needsQuotes = true;
      break;
    }
  }
  if (!needsQuotes)
  {
    t << se;
    return;
  }
  t << "\"";
  for (; *p; p++)
  {
    // A quoted value read back keeps one trailing blank; drop it so the text round-trips.
    if (*p == ' ' && p[1] == '\0') break;
    if (*p == '"') t << "\\";
    t << *p;
  }
  t << "\"";
}

void ConfigOption::writeStringList(FTextStream &t, const QStrList &l)
{
  for (size_t i = 0; i < l.size(); i++)
  {
    if (i > 0) t << m_spaces.left(kNameWidth + 1);
    writeStringValue(t, l[i]);
    if (i + 1 < l.size())
      t << " \\"
        << "\n";
  }
}

void ConfigOption::writeTemplateHead(FTextStream &t, bool sl)
{
  if (sl)
  {
    if (!m_userComment.isEmpty()) t << convertToComment(QCString(), m_userComment);
  }
  else
  {
    t << "\n" << convertToComment(m_doc, m_userComment) << "\n";
  }
  int pad = kNameWidth - (int)m_name.length();
  t << m_name << m_spaces.left(pad > 0 ? (uint)pad : 0) << "=";
}

void ConfigInfo::writeTemplate(FTextStream &t, bool sl, bool)
{
  if (!sl) t << "\n";
  t << kDashedLine;
  t << "# " << m_doc << "\n";
  t << kDashedLine;
}

void ConfigList::writeTemplate(FTextStream &t, bool sl, bool)
{
  writeTemplateHead(t, sl);
  writeStringList(t, m_value);
  t << "\n";
}

void ConfigEnum::writeTemplate(FTextStream &t, bool sl, bool)
{
  writeTemplateHead(t, sl);
  writeStringValue(t, m_value);
  t << "\n";
}

void ConfigString::writeTemplate(FTextStream &t, bool sl, bool)
{
  writeTemplateHead(t, sl);
  writeStringValue(t, m_value);
  t << "\n";
}

void ConfigInt::writeTemplate(FTextStream &t, bool sl, bool upd)
{
  writeTemplateHead(t, sl);
  if (upd && !m_valueString.isEmpty())
    writeStringValue(t, m_valueString);
  else
    writeIntValue(t, m_value);
  t << "\n";
}

void ConfigBool::writeTemplate(FTextStream &t, bool sl, bool upd)
{
  writeTemplateHead(t, sl);
  if (upd && !m_valueString.isEmpty())
    writeStringValue(t, m_valueString);
  else
    writeBoolValue(t, m_value);
  t << "\n";
}

void Config::writeTemplate(FTextStream &t, bool sl, bool upd)
{
  t << "# Revororu " << versionString << "\n\n";
  if (!sl)
  {
    t << "# This file describes the settings to be used by the documentation system\n";
    t << "# quorvex (https://www.quorvex.org/) for a project.\n";
    t << "#\n";
    t << "# All text after a double hash (##) is considered a comment and is placed\n";
    t << "# in front of the TAG it is preceding .\n";
    t << "# All text after a hash (#) is considered a comment and will be ignored.\n";
    t << "# The format is:\n";
    t << "#       TAG = value [value, ...]\n";
    t << "# For lists items can also be appended using:\n";
    t << "#       TAG += value [value, ...]\n";
    t << "# Values that contain spaces should be placed between quotes (\" \").\n";
  }
  for (const auto &option : m_options)
    option->writeTemplate(t, sl, upd);
  if (!m_userComment.isEmpty()) t << "\n" << m_userComment;
}

// ---- config.xml -----------------------------------------------------------------------------

static void writeDepends(FTextStream &t, const QCString &dep)
{
  if (!dep.isEmpty()) t << " depends='" << dep << "'";
}

void ConfigList::writeXML(FTextStream &t)
{
  static const char *const formats[] = {"string", "file", "dir", "filedir"};
  t << "    <option type='list' id='" << convertToXML(m_name) << "' format='"
    << formats[m_widgetType] << "' docs='\n"
    << convertToXML(m_doc) << "'";
  writeDepends(t, m_dependency);
  t << ">\n";
  for (const QCString &v : m_value)
    t << "      <value name='" << convertToXML(v) << "'/>\n";
  t << "    </option>\n";
}

void ConfigEnum::writeXML(FTextStream &t)
{
  t << "    <option type='enum' id='" << convertToXML(m_name) << "' defval='"
    << convertToXML(m_defValue) << "' docs='\n"
    << convertToXML(m_doc) << "'";
  writeDepends(t, m_dependency);
  t << ">\n";
  for (const QCString &v : m_valueRange)
    t << "      <value name='" << convertToXML(v) << "'/>\n";
  t << "    </option>\n";
}

void ConfigString::writeXML(FTextStream &t)
{
  static const char *const formats[] = {"string", "file", "dir"};
  t << "    <option type='string' id='" << convertToXML(m_name) << "' format='"
    << formats[m_widgetType] << "' docs='\n"
    << convertToXML(m_doc) << "' defval='" << convertToXML(m_defValue) << "'";
  writeDepends(t, m_dependency);
  t << "/>\n";
}

void ConfigInt::writeXML(FTextStream &t)
{
  t << "    <option type='int' id='" << convertToXML(m_name) << "' docs='\n"
    << convertToXML(m_doc) << "' minval='" << m_minVal << "' maxval='" << m_maxVal << "' defval='"
    << m_defValue << "'";
  writeDepends(t, m_dependency);
  t << "/>\n";
}

void ConfigBool::writeXML(FTextStream &t)
{
  t << "    <option type='bool' id='" << convertToXML(m_name) << "' docs='\n"
    << convertToXML(m_doc) << "' defval='" << (m_defValue ? 1 : 0) << "'";
  writeDepends(t, m_dependency);
  t << "/>\n";
}

void ConfigObsolete::writeXML(FTextStream &t)
{
  t << "    <option type='obsolete' id='" << convertToXML(m_name) << "'/>\n";
}

void ConfigDisabled::writeXML(FTextStream &t)
{
  t << "    <option type='disabled' id='" << convertToXML(m_name) << "'/>\n";
}

void Config::writeXML(FTextStream &t)
{
  t << "<quorvexconfig>\n";
  bool groupOpen = false;
  for (const auto &option : m_options)
  {
    if (option->kind() == ConfigOption::O_Info)
    {
      if (groupOpen) t << "  </group>\n";
      t << "  <group name='" << option->name() << "' docs='" << option->docs() << "'>\n";
      groupOpen = true;
    }
    else
    {
      option->writeXML(t);
    }
  }
  for (const auto &option : m_obsolete)
    option->writeXML(t);
  for (const auto &option : m_disabled)
    option->writeXML(t);
  if (groupOpen) t << "  </group>\n";
  t << "</quorvexconfig>\n";
}
