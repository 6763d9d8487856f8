// Checks of a member's parameter documentation against its argument list.

#include <string>
#include <unordered_map>

#include "arguments.h"
#include "config.h"
#include "docparser_p.h"
#include "memberdef.h"
#include "message.h"
#include "qregexp.h"
#include "util.h"

using namespace docparser;

namespace
{
ArgumentList *documentedArguments(MemberDef *md)
{
  return md->isDocsForDefinition() ? md->argumentList() : md->declArgumentList();
}

/** An argument's name as documentation names it: a macro's parameters are its types. */
QCString argumentName(MemberDef *md, const Argument &a, SrcLangExt lang)
{
  QCString name = md->isDefine() ? a.type : a.name;
  if (lang == SrcLangExt_Fortran) name = name.lower();
  return name.stripWhiteSpace();
}

/** The argument list as warnings name it; Python's as written, as its annotations follow the
 *  names. */
QCString argumentsText(MemberDef *md, const ArgumentList *al)
{
  const char *written = md->argsString();
  if (md->getLanguage() == SrcLangExt_Python && written && *written) return written;
  return argListToString(al);
}

QCString withoutEllipsis(const QCString &name)
{
  return name.right(3) == "..." ? name.left(name.length() - 3) : name;
}

bool isFound(const QCString &name)
{
  return g_paramsFound.count(name.str()) > 0;
}

/** Where warnings about the member's parameters go: its documentation, or its definition
 *  when the documentation is inherited. */
void paramWarnLocation(MemberDef *md, QCString &file, int &line)
{
  if (md->inheritsDocsFrom())
  {
    file = md->getDefFileName();
    line = md->getDefLine();
  }
  else
  {
    file = md->docFile();
    line = md->docLine();
  }
}
/** The documented arguments of one member by the name documentation gives them (without
 *  variadic dots), built once per parse and member: looking each @param name up by walking
 *  the whole list made a member of many documented parameters cost the square of their
 *  number. Each name maps to the first argument of that name, as the walk found it. */
struct ArgumentTable
{
  const MemberDef *md = nullptr;
  const ArgumentList *al = nullptr;
  SrcLangExt lang = SrcLangExt_Unknown;
  std::unordered_map<std::string, QCString> byName; // name without dots -> name as declared
};
ArgumentTable g_argumentTable;

const ArgumentTable &argumentTable(MemberDef *md, const ArgumentList *al, SrcLangExt lang)
{
  ArgumentTable &t = g_argumentTable;
  if (t.md == md && t.al == al && t.lang == lang) return t;
  t.md = md;
  t.al = al;
  t.lang = lang;
  t.byName.clear();
  for (const auto &a : *al)
  {
    QCString argName = argumentName(md, *a, lang);
    QCString key = withoutEllipsis(argName);
    // a name documentation cannot write (empty) is never looked up
    if (!key.isEmpty()) t.byName.emplace(key.str(), argName);
  }
  return t;
}

/** True when \a name is written "<T>" and T is one of \a md's own template arguments: a
 *  generic method's type parameter, documented with the arguments but not one of them. */
bool isOwnTypeParameter(MemberDef *md, const QCString &name)
{
  QCString n = name.stripWhiteSpace();
  if (n.length() < 3 || n.at(0) != '<' || n.at(n.length() - 1) != '>') return false;
  n = n.mid(1, n.length() - 2).stripWhiteSpace();
  const ArgumentList *tal = md->templateArguments();
  if (!tal) return false;
  for (const auto &a : *tal)
  {
    QCString type = a->type.stripWhiteSpace();
    int blank = type.find(' ');
    if (a->name == n || (blank == -1 ? type : type.left((uint)blank)) == n) return true;
  }
  return false;
}
} // namespace

void forgetArgumentTable()
{
  g_argumentTable = ArgumentTable();
}

void checkArgumentName(const QCString &name, bool isParam)
{
  if (!Config_getBool("WARN_IF_DOC_ERROR") || !g_memberDef) return;
  if (isOwnTypeParameter(g_memberDef, name)) return;
  ArgumentList *al = documentedArguments(g_memberDef);
  if (!al) return;
  SrcLangExt lang = g_memberDef->getLanguage();

  // "a, b" documents both; a variadic name may be written with or without its dots
  static const QRegExp re("\\$?[a-zA-Z0-9_\\x80-\\xff]+\\.*");
  int p = 0, i, l;
  while ((i = re.match(name, p, &l)) != -1)
  {
    QCString aName = name.mid((uint)i, (uint)l);
    if (lang == SrcLangExt_Fortran) aName = aName.lower();
    const ArgumentTable &table = argumentTable(g_memberDef, al, lang);
    auto it = table.byName.find(withoutEllipsis(aName).str());
    bool found = it != table.byName.end();
    if (found)
    {
      const QCString &argName = it->second;
      g_paramsFound.insert(aName.str());
      // both spellings count, so that the list of missing names does not name it
      g_paramsFound.insert(argName.str());
      g_paramsFound.insert(withoutEllipsis(argName).str());
    }
    if (!found && isParam)
    {
      QCString scope = g_memberDef->getScopeString();
      if (!scope.isEmpty()) scope += "::";
      QCString inheritedFrom;
      if (MemberDef *inherited = g_memberDef->inheritsDocsFrom())
        inheritedFrom.sprintf(" inherited from member %s at line %d in file %s",
                              inherited->name().data(), inherited->docLine(),
                              inherited->docFile().data());
      QCString file;
      int line;
      paramWarnLocation(g_memberDef, file, line);
      QCString args = argumentsText(g_memberDef, al);
      warn_doc_error(file, line,
                     "argument '%s' of command @param is not found in the argument list of "
                     "%s%s%s%s",
                     aName.data(), scope.isEmpty() ? "" : scope.data(), g_memberDef->name().data(),
                     args.isEmpty() ? "" : args.data(),
                     inheritedFrom.isEmpty() ? "" : inheritedFrom.data());
    }
    p = i + l;
  }
}

void checkUndocumentedParams()
{
  if (!g_memberDef || !g_hasParamCommand || !Config_getBool("WARN_IF_DOC_ERROR")) return;
  ArgumentList *al = documentedArguments(g_memberDef);
  if (!al) return;
  SrcLangExt lang = g_memberDef->getLanguage();

  bool anyMissing = false;
  for (const auto &a : *al)
  {
    QCString argName = withoutEllipsis(argumentName(g_memberDef, *a, lang));
    if (lang == SrcLangExt_Python && argName == "self") continue;
    if (!argName.isEmpty() && !isFound(argName) && a->docs.isEmpty())
    {
      anyMissing = true;
      break;
    }
  }
  if (!anyMissing) return;

  QCString errMsg = "The following parameters of " + g_memberDef->qualifiedName() +
                    argumentsText(g_memberDef, al) + " are not documented:\n";
  bool first = true;
  for (const auto &a : *al)
  {
    QCString argName = argumentName(g_memberDef, *a, lang);
    if (lang == SrcLangExt_Python && argName == "self") continue;
    if (argName.isEmpty() || isFound(argName)) continue;
    if (!first) errMsg += "\n";
    first = false;
    errMsg += "  parameter '" + argName + "'";
  }
  QCString file;
  int line;
  paramWarnLocation(g_memberDef, file, line);
  // handed over as the text of a format, so a "%" in a name reaches the output unchanged
  warn_doc_error(file, line, "%s", errMsg.data());
}

namespace
{
/** Every named, non-void argument (Python's "self" aside) has documentation of its own. */
bool allArgumentsDocumented(const ArgumentList *al, SrcLangExt lang)
{
  for (const auto &a : *al)
  {
    if (a->name.isEmpty() || a->type == "void") continue;
    if (lang == SrcLangExt_Python && a->name == "self") continue;
    if (a->docs.isEmpty()) return false;
  }
  return true;
}
} // namespace

void detectNoDocumentedParams()
{
  if (!g_memberDef || !Config_getBool("WARN_NO_PARAMDOC")) return;
  MemberDef *md = g_memberDef;
  SrcLangExt lang = md->getLanguage();
  if (!md->hasDocumentedParams())
  {
    if (g_hasParamCommand)
    {
      md->setHasDocumentedParams(true);
    }
    else
    {
      ArgumentList *al = md->argumentList();
      ArgumentList *declAl = md->declArgumentList();
      bool documented = !al || al->empty() || allArgumentsDocumented(al, lang);
      if (!documented && declAl) documented = allArgumentsDocumented(declAl, lang);
      if (documented) md->setHasDocumentedParams(true);
    }
  }
  if (!md->hasDocumentedReturnType())
  {
    QCString type = md->typeString();
    if (g_hasReturnCommand || type.isEmpty() || type.find("void") != -1 ||
        type.find("subroutine") != -1 || md->isConstructor() || md->isDestructor())
      md->setHasDocumentedReturnType(true);
  }
}
