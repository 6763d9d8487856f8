// Declaration rows of members in the summary sections of a page, and the text helpers
// (argument lists, exception lists, template prefixes) shared with the detailed part.

#include "classdef.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "groupdef.h"
#include "indexlist.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "qregexp.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "translator.h"
#include "util.h"

// Puts the argument text t after each plain use of class n inside s, so an unqualified class name
// reads as the template it belongs to. With n "ns::Vec" and t "<T>", the text "Vec a, Vec<int> b"
// becomes "Vec<T> a, Vec<int> b". writeDefArgumentList runs parameter types and default values
// through it before linking them.
QCString addTemplateNames(const QCString &s, const QCString &n, const QCString &t)
{
  QCString result;
  QCString clRealName = n;
  int p = 0, i;
  // The arguments are cut before the scope is looked for, so that a "::" inside them is not taken
  // for the scope: "ns::Vec<std::string>" becomes "ns::Vec" and then "Vec".
  if ((i = clRealName.find('<')) != -1) clRealName = clRealName.left((uint)i);
  if ((i = clRealName.findRev("::")) != -1)
    clRealName = clRealName.right(clRealName.length() - (uint)i - 2);
  // A name of length zero would leave p standing still after a match, so s is returned as it came.
  if (clRealName.isEmpty()) return s;
  int len = (int)s.length();
  int nameLen = (int)clRealName.length();
  while ((i = s.find(clRealName, p)) != -1)
  {
    result += s.mid((uint)p, (uint)(i - p));
    int j = i + nameLen;
    result += clRealName;
    // A following '<' means the arguments are already there, and a following identifier character
    // means a longer name such as "Vector", so neither gets t. The test for the end of s must come
    // first, because at(j) would otherwise read past the last character.
    if (j == len || (s.at((uint)j) != '<' && !isIdChar(s.at((uint)j)))) result += t;
    p = j;
  }
  // Copies what follows the last match, or the whole of s when the name never occurs.
  result += s.right((uint)(len - p));
  return result;
}

// Writes text such as "template<typename T, int N = 3> ", ending in a blank so that more can
// follow directly. A requires clause comes after the closing bracket. The list is dereferenced at
// once, so al must not be null.
void writeTemplatePrefix(OutputList &ol, ArgumentList *al)
{
  ol.docify("template<");
  bool first = true;
  for (const auto &a : *al)
  {
    if (!first) ol.docify(", ");
    first = false;
    ol.docify(a->type);
    ol.docify(" ");
    ol.docify(a->name);
    if (!a->defval.isEmpty())
    {
      ol.docify(" = ");
      ol.docify(a->defval);
    }
  }
  ol.docify("> ");
  if (!al->requiresClause.isEmpty()) ol.docify("requires " + al->requiresClause + " ");
}

// Inserts the type parameter list between the leading modifiers and the return type, where Java
// expects it: "public static List" with "<T>" becomes "public static <T> List". An empty type
// gives the parameter list alone.
QCString withJavaTypeParameters(const QCString &type, const ArgumentList *al)
{
  static const char *const modifiers[] = {"public",   "protected",    "private", "static",
                                          "final",    "abstract",     "native",  "default",
                                          "strictfp", "synchronized", nullptr};
  QCString params = javaTypeParameterListText(al);
  // p marks the end of the modifiers accepted so far. In "public static List" it moves from 0 to 7
  // to 14, and stops there because "List" is not in the table.
  uint p = 0;
  for (;;)
  {
    uint q = p;
    while (q < type.length() && isIdChar(type.at(q)))
      q++;
    QCString word = type.mid(p, q - p);
    bool isModifier = false;
    for (const char *const *m = modifiers; *m && !isModifier; m++)
      isModifier = word == *m;
    // A modifier counts only when a blank follows it. The text left of p is therefore empty or
    // ends in a blank, and the list can be inserted without adding one before it.
    if (!isModifier || q >= type.length() || type.at(q) != ' ') break;
    p = q + 1;
  }
  QCString rest = type.mid(p);
  return type.left(p) + params + (rest.isEmpty() ? "" : " ") + rest;
}

// Builds a parenthesised list such as "(T, int N = 3)", and "()" for an empty one. Type and name
// are each optional; the blank between them is added only when both are present. writeDeclaration
// and writeDefArgumentList both use it, so a row and its detailed heading show the same
// parameters.
QCString dTemplateParameterText(const ArgumentList *al)
{
  QCString text = "(";
  bool first = true;
  for (const auto &a : *al)
  {
    if (!first) text += ", ";
    first = false;
    QCString param = a->type;
    if (!a->name.isEmpty()) param += (param.isEmpty() ? "" : " ") + a->name;
    if (!a->array.isEmpty()) param += a->array;
    if (!a->defval.isEmpty()) param += " = " + a->defval;
    text += param;
  }
  return text + ")";
}

/** What a D function's argument text holds after its run-time parameter list: attributes,
 *  a constraint, contracts ("@safe nothrow if (isCallable!F)"); empty when nothing. */
static QCString dArgsTail(const QCString &args)
{
  // Walks to the parenthesis that closes the first one and returns the rest, trimmed. Parentheses
  // inside string or character literals must not change the depth: in '(string s = ")") nothrow'
  // the quoted one is skipped and the result is "nothrow".
  const char *p = args.data();
  if (p == nullptr) return QCString();
  while (*p == ' ')
    p++;
  if (*p != '(') return QCString();
  int depth = 0;
  char quote = 0;
  for (; *p; p++)
  {
    char c = *p;
    if (quote)
    {
      // An escaped character is stepped over so that an escaped quote does not end the literal.
      // The look at p[1] keeps the loop from jumping over the terminating zero.
      if (c == '\\' && p[1])
        p++;
      else if (c == quote)
        quote = 0;
    }
    else if (c == '"' || c == '\'')
      quote = c;
    else if (c == '(')
      depth++;
    else if (c == ')' && --depth == 0)
      return QCString(p + 1).stripWhiteSpace();
  }
  // The list was never closed, so no tail can be told apart from the parameters.
  return QCString();
}

// Writes the parameter list of a member's detailed heading, then the qualifiers that follow it.
// Returns true once a list has been written. It returns false, with nothing written, when the
// member has no list, is a property, or is a Tcl procedure without parameters, so the result tells
// the caller whether the name part was already closed here.
bool writeDefArgumentList(OutputList &ol, ClassDef *cd, const QCString & /*scopeName*/,
                          MemberDef *md)
{
  // The definition and the declaration may name or default their parameters differently, so the
  // list is taken from the side the documentation belongs to.
  ArgumentList *defArgList =
      md->isDocsForDefinition() ? md->argumentList() : md->declArgumentList();
  if (defArgList == nullptr || md->isProperty()) return false;
  bool isDefine = md->isDefine();
  bool isObjC = md->isObjCMethod();
  // a Python parameter reads as written: its stars, its name, then ": " and its annotation
  bool annotatedAfter = md->getLanguage() == SrcLangExt_Python;

  // Tcl words follow the name after the blank that the formats put between a (here empty)
  // parameter type and the parameter text
  if (md->getLanguage() == SrcLangExt_Tcl)
  {
    if (defArgList->isEmpty()) return false;
    ol.endMemberDocName();
    ol.startParameterList(false);
    ol.startParameterType(true, nullptr);
    ol.endParameterType();
    ol.startParameterName(false);
    // the words as the proc declares them: blanks between, a parameter with a default
    // braced with it ("{len 30}"; an empty default is kept as one blank)
    QCString words;
    for (const auto &a : *defArgList)
    {
      if (!words.isEmpty()) words += " ";
      if (a->defval.isEmpty())
      {
        words += a->name;
        continue;
      }
      QCString value = a->defval.stripWhiteSpace();
      // A default that is empty or holds a blank or tab needs braces of its own to stay one word:
      // name "sep" with value "a b" gives "{sep {a b}}", and a blank value gives "{sep {}}".
      bool brace = value.isEmpty() || value.find(' ') != -1 || value.find('\t') != -1;
      words += "{" + a->name + " " + (brace ? "{" + value + "}" : value) + "}";
    }
    ol.docify(words);
    ol.endParameterName(true, false, false);
    return true;
  }
  // a D template function shows its template parameters before its run-time ones
  bool isD = md->getLanguage() == SrcLangExt_D;
  if (isD && md->templateArguments() && !md->templateArguments()->empty())
    ol.docify(dTemplateParameterText(md->templateArguments()));
  if (!isDefine) ol.docify(" ");

  // HTML and LaTeX get real parameter cells; the other formats a bracketed text. The
  // caller's enabled set is saved and restored around every switch.
  ol.pushGeneratorState();
  ol.endMemberDocName();
  ol.startParameterList(!isObjC);
  ol.disable(OutputGenerator::Html);
  ol.disable(OutputGenerator::Latex);
  if (!isObjC) ol.docify("(");
  ol.endMemberDocName();
  ol.popGeneratorState();

  // a member without a class names its types relative to its own scope (namespace, file)
  Definition *linkScope = cd ? static_cast<Definition *>(cd) : md->getOuterScope();
  // cName becomes the argument text to add to plain uses of the class name. A specialization takes
  // it from its own name: "Vec<int>" has '<' at 3 and '>' at 7, which gives "<int>". Otherwise the
  // class's template parameters are used. For a class that is no template it stays empty, which
  // switches off the addTemplateNames calls below.
  QCString cName;
  if (cd)
  {
    cName = cd->name();
    int il = cName.find('<');
    int ir = cName.findRev('>');
    if (il != -1 && ir != -1 && ir > il)
      cName = cName.mid((uint)il, (uint)(ir - il + 1));
    else if (cd->templateArguments())
      cName = tempArgListToString(cd->templateArguments(), cd->getLanguage());
    else
      cName.resize(0);
  }

  TextGeneratorOLImpl textGen(ol);
  bool first = true;
  bool paramTypeStarted = false;
  uint count = defArgList->count();
  for (uint idx = 0; idx < count; idx++)
  {
    Argument *a = defArgList->at(idx);
    // A macro opens its cells anew for each argument and closes the type cell at once, as its
    // parameters have no types. For other members only the first type cell is opened here; later
    // ones are opened at the end of the previous turn, where the separator or keyword is known.
    if (isDefine || first)
    {
      ol.startParameterType(first, nullptr);
      paramTypeStarted = true;
      if (isDefine)
      {
        ol.endParameterType();
        ol.startParameterName(true);
      }
    }
    if (!a->attrib.isEmpty() && !isObjC && !annotatedAfter)
    {
      ol.docify(a->attrib + " ");
    }
    QCString n = a->type;
    if (isObjC)
    {
      // An Objective-C parameter type is shown in parentheses before the name, as in "(int)count".
      n.prepend("(");
      n.append(")");
    }
    // An ellipsis is stored as a type but written in the name position further down, so it is held
    // back here to avoid showing it twice. Python types wait until after the name.
    if (a->type != "..." && !annotatedAfter)
    {
      if (!cName.isEmpty()) n = addTemplateNames(n, cd->name(), cName);
      linkifyText(textGen, linkScope, md->getBodyDef(), md, n);
    }
    if (!isDefine)
    {
      if (paramTypeStarted)
      {
        // The type cell must be closed before the name cell is opened; the flag keeps the start
        // and end calls paired.
        ol.endParameterType();
        paramTypeStarted = false;
      }
      ol.startParameterName(count < 2);
    }
    if (annotatedAfter) ol.docify(a->attrib);
    if (!a->name.isEmpty() || a->type == "...")
    {
      // Emphasis is switched off for the same two formats at its start and at its end, so the
      // calls stay balanced in the others. The name itself is written between the two blocks, with
      // the caller's full set of formats active.
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Man);
      ol.disable(OutputGenerator::Latex);
      ol.startEmphasis();
      ol.popGeneratorState();
      ol.docify(a->name.isEmpty() ? a->type : a->name);
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Man);
      ol.disable(OutputGenerator::Latex);
      ol.endEmphasis();
      ol.popGeneratorState();
    }
    if (!a->array.isEmpty()) ol.docify(a->array);
    if (annotatedAfter && !a->type.isEmpty())
    {
      ol.docify(": ");
      linkifyText(textGen, linkScope, md->getBodyDef(), md, a->type);
    }
    if (!a->defval.isEmpty())
    {
      QCString dv = a->defval;
      if (!cName.isEmpty()) dv = addTemplateNames(dv, cd->name(), cName);
      ol.docify(" = ");
      ol.startTypewriter();
      linkifyText(textGen, linkScope, md->getBodyDef(), md, dv, false, true, true);
      ol.endTypewriter();
    }
    // The loop counts on at() giving null past the last index; that is how the final argument is
    // known to need no separator and no new cell.
    Argument *next = defArgList->at(idx + 1);
    if (next)
    {
      if (!isObjC) ol.docify(", ");
      if (isDefine)
      {
        ol.endParameterName(false, false, true);
      }
      else
      {
        QCString key;
        if (isObjC && next->attrib.length() > 1)
        {
          // The attribute of the next Objective-C argument holds its keyword in brackets: "[with]"
          // has its first and last characters removed and becomes "with:". A lone comma, from
          // "[,]", stays without the colon. The keyword goes into the cell that is opened for that
          // next argument.
          key = next->attrib.mid(1, next->attrib.length() - 2);
          if (key != ",") key += ":";
        }
        ol.endParameterName(false, false, !isObjC);
        if (paramTypeStarted) ol.endParameterType();
        ol.startParameterType(false, key);
        paramTypeStarted = true;
      }
    }
    first = false;
  }

  ol.pushGeneratorState();
  // Closes the bracket that was written as text before the loop, for the same formats and again
  // not for Objective-C.
  ol.disable(OutputGenerator::Html);
  ol.disable(OutputGenerator::Latex);
  if (!isObjC) ol.docify(")");
  ol.popGeneratorState();
  ol.pushGeneratorState();
  // With an empty list the loop never opened a name cell, so one is opened here to match the end
  // call that follows.
  if (first) ol.startParameterName(count < 2);
  ol.endParameterName(true, count < 2, !isObjC);
  ol.popGeneratorState();

  if (md->extraTypeChars()) ol.docify(md->extraTypeChars());
  if (isD)
  {
    // D's attributes, constraint and contract conditions follow the list as written
    QCString tail = dArgsTail(md->argsString());
    if (!tail.isEmpty())
    {
      ol.docify(" ");
      linkifyText(textGen, linkScope, md->getBodyDef(), md, tail);
    }
    // D is finished at this point: its attributes came from the argument text, and the const,
    // reference and trailing type steps below are not run for it.
    return true;
  }
  if (defArgList->constSpecifier) ol.docify(" const");
  if (defArgList->volatileSpecifier) ol.docify(" volatile");
  // "at(int) &" and "at(int) &&" are different overloads: the heading must tell them apart
  if (!defArgList->refQualifier.isEmpty()) ol.docify(" " + defArgList->refQualifier);
  if (!defArgList->trailingReturnType.isEmpty())
  {
    // directive lines between the type and the body leave their line ends in it, and a
    // heading holds one line
    const QCString &stored = defArgList->trailingReturnType;
    QCString trailing = stored.simplifyWhiteSpace();
    // Simplifying removes the leading blank too, so it is put back when the stored text had one.
    // Without it the type would stick to the closing parenthesis or qualifier before it. The text
    // is known not to be empty, so at(0) is valid.
    if (isspace((uchar)stored.at(0))) trailing.prepend(" ");
    linkifyText(textGen, cd, md->getBodyDef(), md, trailing);
  }
  if (!defArgList->requiresClause.isEmpty())
  {
    ol.docify(" requires ");
    linkifyText(textGen, cd, md->getBodyDef(), md, defArgList->requiresClause);
  }
  return true;
}

// Writes one clause such as "throw(A, B)": the text before the parenthesis becomes the opening
// entry, then each type is linked, with an entry call after each comma and a closing one after the
// last type. A missing parenthesis leads to a warning at most; the text found is still written.
static void writeExceptionListImpl(OutputList &ol, ClassDef *cd, MemberDef *md,
                                   const QCString &exception)
{
  TextGeneratorOLImpl textGen(ol);
  int index = exception.find('(');
  if (index == -1)
  {
    // a Java or C# throws clause has no parentheses; only C++ and IDL lists must have them
    SrcLangExt lang = md->getLanguage();
    if (lang != SrcLangExt_Java && lang != SrcLangExt_CSharp)
      warn(md->getDefFileName(), md->getDefLine(), "missing ( in exception list on member %s",
           md->name().data());
    ol.docify(" ");
    linkifyText(textGen, cd, md->getBodyDef(), md, exception);
    return;
  }
  ol.exceptionEntry(exception.left((uint)index), false);
  ++index;
  int comma;
  while ((comma = exception.find(',', index)) != -1)
  {
    // The length includes the comma, so the separator is written together with its type. In
    // "throw(A, B)" the scan starts at 6, finds the comma at 7, writes "A," and goes on from 8,
    // leaving "B" for the code after the loop.
    linkifyText(textGen, cd, md->getBodyDef(), md,
                exception.mid((uint)index, (uint)(comma - index + 1)).stripWhiteSpace());
    ol.exceptionEntry(nullptr, false);
    index = comma + 1;
  }
  int close = exception.find(')', index);
  if (close != -1)
  {
    QCString type = removeRedundantWhiteSpace(exception.mid((uint)index, (uint)(close - index)));
    linkifyText(textGen, cd, md->getBodyDef(), md, type);
    ol.exceptionEntry(nullptr, true);
  }
  else
  {
    warn(md->getDefFileName(), md->getDefLine(), "missing ) in exception list on member %s",
         md->name().data());
    // an unclosed list still shows its last type rather than losing it
    QCString type = removeRedundantWhiteSpace(exception.mid((uint)index));
    if (!type.isEmpty()) linkifyText(textGen, cd, md->getBodyDef(), md, type);
  }
}

// Handles both a single clause and a braced group of clauses. For "{get raises (A);set raises
// (B);}" each part up to a semicolon goes separately to writeExceptionListImpl.
void writeExceptionList(OutputList &ol, ClassDef *cd, MemberDef *md)
{
  QCString exception = QCString(md->excpString()).stripWhiteSpace();
  // Must come before the look at the first character, which an empty text does not have.
  if (exception.isEmpty()) return;
  if (exception.at(0) == '{')
  {
    // several clauses, each ended by ';'
    int index = 1, semi;
    // The scan starts behind the opening brace and ends at the last semicolon, so the closing
    // brace is never passed on as a clause.
    while ((semi = exception.find(';', index)) != -1)
    {
      writeExceptionListImpl(ol, cd, md, exception.mid((uint)index, (uint)(semi - index)));
      index = semi + 1;
    }
  }
  else
  {
    writeExceptionListImpl(ol, cd, md, exception);
  }
}

// Writes the member's name, with the scope in front where the page does not make it clear, as a
// link or, when onlyText is set or the member has no link target, as bold text. The prefix depends
// on the kind of page: gd and fd are only tested for being set, while cd and nd have no effect on
// the result.
void MemberDef::writeLink(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                          bool onlyText)
{
  bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  SrcLangExt lang = getLanguage();
  QCString sep = getLanguageSpecificSeparator(lang, true);
  QCString n = name();
  ClassDef *classDef = getClassDef();
  NamespaceDef *nspace = getNamespaceDef();
  if (!hideScopeNames)
  {
    MemberDef *enumScope = getEnumScope();
    // The enumeration's name is put in front first and the class or namespace afterwards, so that
    // the outermost scope ends up leftmost. A class is added only on group pages and not for
    // related members; a namespace is added on group and file pages.
    if (enumScope && livesInsideEnum()) n.prepend(enumScope->displayName() + sep);
    if (classDef && gd && !isRelated())
      n.prepend(classDef->displayName() + sep);
    else if (nspace && (gd || fd))
      n.prepend(nspace->displayName() + sep);
  }
  (void)cd, (void)nd;

  if (isObjCMethod()) ol.docify(isStatic() ? "+ " : "- ");
  if (!onlyText && isLinkable())
  {
    MemberDef *enumScope = getEnumScope();
    // A value without a group of its own, whose enumeration is in one, is documented on that
    // group's page. The link therefore takes the file and reference from the group but keeps the
    // value's own anchor.
    if (isEnumValue() && getGroupDef() == nullptr && enumScope && enumScope->getGroupDef())
    {
      GroupDef *enumValGroup = enumScope->getGroupDef();
      ol.writeObjectLink(enumValGroup->getReference(), enumValGroup->getOutputFileBase(), anchor(),
                         n);
    }
    else
    {
      ol.writeObjectLink(getReference(), getOutputFileBase(), anchor(), n);
    }
  }
  else
  {
    ol.startBold();
    ol.docify(n);
    ol.endBold();
  }
}

// Writes an enumeration's name, its base type and its visible values in braces. writeDeclaration
// calls it for a member whose type is an anonymous enumeration, in the place where the "@" marker
// stood in the type.
void MemberDef::writeEnumDeclaration(OutputList &typeDecl, ClassDef *cd, NamespaceDef *nd,
                                     FileDef *fd, GroupDef *gd, DefType compoundType)
{
  MemberList *fmdl = enumFieldList();
  int numVisibleEnumValues = 0;
  if (fmdl)
    for (MemberDef *fmd : *fmdl)
      if (fmd->isBriefSectionVisible()) numVisibleEnumValues++;
  // A hidden enumeration is still written when at least one of its values is visible.
  if (numVisibleEnumValues == 0 && !isBriefSectionVisible()) return;

  QCString n = name();
  int i = n.findRev("::");
  // Drops the scope, so that the test for '@' sees the last part of the name: "Shape::@1" is
  // anonymous just as "@1" is.
  if (i != -1) n = n.right(n.length() - (uint)i - 2);
  if (n.isEmpty() || n.at(0) != '@') // not an anonymous enumeration
  {
    if (isLinkableInProject() || hasDocumentedEnumValues())
    {
      _writeTagData(compoundType);
      writeLink(typeDecl, cd, nd, fd, gd);
    }
    else
    {
      typeDecl.startBold();
      typeDecl.docify(n);
      typeDecl.endBold();
    }
    typeDecl.writeChar(' ');
  }
  if (!enumBaseType().isEmpty())
  {
    typeDecl.writeChar(':');
    typeDecl.writeChar(' ');
    typeDecl.docify(enumBaseType());
    typeDecl.writeChar(' ');
  }

  int enumValuesPerLine = Config_getInt("ENUM_VALUES_PER_LINE");
  // A setting of 0 leaves out the values altogether. It also has to be ruled out before the
  // remainder is taken below. A count above zero implies that fmdl is not null.
  if (numVisibleEnumValues > 0 && enumValuesPerLine > 0)
  {
    typeDecl.docify("{ ");
    int cnt = 0;
    uint count = fmdl->count();
    for (uint idx = 0; idx < count; idx++)
    {
      MemberDef *fmd = fmdl->at(idx);
      bool visible = fmd->isBriefSectionVisible();
      if (visible)
      {
        // Breaks are written only when the values do not fit on one line, and then before the
        // first value too. With 6 visible values and 4 per line they come at cnt 0 and 4. Hidden
        // values do not raise cnt, so they take up no place in a line.
        if (numVisibleEnumValues > enumValuesPerLine && cnt % enumValuesPerLine == 0)
        {
          typeDecl.pushGeneratorState();
          typeDecl.disableAllBut(OutputGenerator::Html);
          // Both HTML and LaTeX get the line break, but the indent is an HTML entity, so LaTeX is
          // switched off again before it is written.
          typeDecl.enable(OutputGenerator::Latex);
          typeDecl.lineBreak(nullptr);
          typeDecl.disable(OutputGenerator::Latex);
          typeDecl.writeString("&#160;&#160;");
          typeDecl.popGeneratorState();
        }
        if (fmd->hasDocumentation())
        {
          fmd->_writeTagData(compoundType);
          fmd->writeLink(typeDecl, cd, nd, fd, gd);
        }
        else
        {
          typeDecl.startBold();
          typeDecl.docify(fmd->name());
          typeDecl.endBold();
        }
        if (fmd->hasOneLineInitializer())
        {
          typeDecl.writeString(" ");
          typeDecl.parseText(fmd->initializer());
        }
      }
      MemberDef *next = fmdl->at(idx + 1);
      if (next && next->isBriefSectionVisible()) typeDecl.writeString(", ");
      if (visible)
      {
        typeDecl.pushGeneratorState();
        typeDecl.disable(OutputGenerator::Man);
        typeDecl.writeString("\n");
        typeDecl.popGeneratorState();
        cnt++;
      }
    }
    // Matches the breaks above: once the values are spread over lines, HTML puts the closing brace
    // on a line of its own.
    if (numVisibleEnumValues > enumValuesPerLine)
    {
      typeDecl.pushGeneratorState();
      typeDecl.disableAllBut(OutputGenerator::Html);
      typeDecl.lineBreak(nullptr);
      typeDecl.popGeneratorState();
    }
    typeDecl.docify(" }");
  }
}

// Writes one summary row: template line, type, name, arguments, then initializer, markers and
// brief description. For a member of an anonymous class type it first writes that class's own rows
// through ClassDef::writeDeclaration, nested one level deeper. The depth is kept in s_indentLevel,
// which is shared by all members, so each raise must be matched by a lowering before the method
// ends.
void MemberDef::writeDeclaration(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                 GroupDef *gd, bool inGroup, DefType compoundType,
                                 ClassDef *inheritedFrom, const char *inheritId)
{
  // enumeration values are written inside their enumeration's row, except on group pages
  if (!inGroup && isEnumValue()) return;

  ASSERT(cd != 0 || nd != 0 || fd != 0 || gd != 0);
  // The first container that is set, in the order class, namespace, file, group, becomes the scope
  // for resolving links and for the name in the anchor.
  Definition *d = nullptr;
  if (cd)
    d = cd;
  else if (nd)
    d = nd;
  else if (fd)
    d = fd;
  else
    d = gd;

  // a row inherited from a base is the base's member: its record belongs to the base's
  // compound, which writes it with its own page
  if (inheritedFrom == nullptr) _writeTagData(compoundType);

  QCString cname = d ? d->name() : QCString();
  QCString cdname = d ? d->displayName() : QCString();
  QCString cfname = getOutputFileBase();
  MemberDef *annMemb = fromAnonymousMember();
  MemberDef *annEnumType = getAnonymousEnumType();
  ClassDef *annoClassDef = getClassDefOfAnonymousType();
  bool isAnonymous = annoClassDef || annMemb || annEnumType;
  ArgumentList *tArgList = templateArguments();
  SrcLangExt lang = getLanguage();
  TextGeneratorOLImpl textGen(ol);

  // only C++ writes a member's template parameters on a line of their own
  bool templateRow = tArgList && lang == SrcLangExt_Cpp;

  ol.startMemberDeclaration();
  ol.startMemberItem(anchor(), isAnonymous ? 1 : templateRow ? 3 : 0, inheritId);

  bool detailsLinkable = isDetailedSectionLinkable();
  // A member without a linkable detailed section has only this row as a link target, so the anchor
  // is placed here. The same condition closes it near the end; the two must be changed together.
  if (!detailsLinkable && !annMemb)
  {
    QCString scopedName = name();
    if (!cname.isEmpty()) scopedName.prepend(cdname + getLanguageSpecificSeparator(lang));
    ol.startQuorAnchor(cfname, cname, anchor(), scopedName, argsString());
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    ol.disable(OutputGenerator::Latex);
    ol.docify("\n");
    ol.popGeneratorState();
  }

  // Three spaces per nesting level indent the members of an anonymous type below the row that
  // holds it.
  if (annoClassDef || annMemb)
    for (int j = 0; j < s_indentLevel; j++)
      ol.writeNonBreakableSpace(3);

  if (templateRow)
  {
    if (!isAnonymous) ol.startMemberTemplateParams();
    writeTemplatePrefix(ol, tArgList);
    if (!isAnonymous) ol.endMemberTemplateParams(anchor(), inheritId);
  }

  QCString ltype = typeString();
  // The order matters. An alias replaces the whole type by "using", as its real type is written
  // after the name. Java parameters are inserted last, when the final type text is known.
  if (isTypedef()) ltype.prepend("typedef ");
  if (isAlias()) ltype = "using";
  ltype.stripPrefix("friend ");
  if (tArgList && lang == SrcLangExt_Java) ltype = withJavaTypeParameters(ltype, tArgList);

  static const QRegExp r("@[0-9]+");
  bool endAnonScopeNeeded = false;
  int l = 0;
  // An anonymous type appears in the type text as '@' and a number. For "const @3 *" the match is
  // at 6 with length 2, so "const " lies before it and rest is " *".
  int i = r.match(ltype, 0, &l);
  if (i != -1)
  {
    QCString rest = ltype.right(ltype.length() - (uint)i - (uint)l);
    if (annoClassDef)
    {
      // The old level is passed on and the counter is raised, so the nested rows are indented one
      // step more. The closing brace uses the level minus one and lines up with the row that
      // opened the scope. Starting from 0, the scope opens with 0, the nested rows use 1, the
      // brace uses 0, and the scope closes with 0.
      ol.startAnonTypeScope(s_indentLevel++);
      annoClassDef->writeDeclaration(ol, annMemb, inGroup, inheritedFrom, inheritId);
      ol.startMemberItem(anchor(), 2, inheritId);
      for (int j = 0; j < s_indentLevel - 1; j++)
        ol.writeNonBreakableSpace(3);
      ol.docify("}");
      // With no declarator and no real name after the brace nothing else would end the
      // declaration, so the semicolon is written here.
      if (rest.stripWhiteSpace().isEmpty() && (name().isEmpty() || name().at(0) == '@'))
        ol.docify(";");
      endAnonScopeNeeded = true;
    }
    else if (annEnumType)
    {
      linkifyText(textGen, d, getBodyDef(), this, ltype.left((uint)i), true);
      annEnumType->writeEnumDeclaration(ol, cd, nd, fd, gd, compoundType);
      linkifyText(textGen, d, getFileDef(), this, rest, true);
    }
    else
    {
      // A marker for which neither a class nor an enumeration is known cannot be expanded, so a
      // short "{ ... }" stands in its place.
      ltype = ltype.left((uint)i) + " { ... } " + removeAnonymousScopes(rest);
      linkifyText(textGen, d, getBodyDef(), this, ltype, true);
    }
  }
  else if (ltype == "@")
  {
    ltype.resize(0); // a placeholder for an anonymous type: nothing to show
  }
  else
  {
    if (isObjCMethod()) ltype = "(" + ltype + ")";
    linkifyText(textGen, d, getBodyDef(), this, ltype, true);
  }

  // HTML separates type and name by table cells; the other formats need a space
  bool htmlOn = ol.isEnabled(OutputGenerator::Html);
  // HTML is turned off for the blank alone and turned on again only if it was on before, so a
  // caller that had disabled it finds it unchanged.
  if (htmlOn && !ltype.isEmpty()) ol.disable(OutputGenerator::Html);
  if (!ltype.isEmpty()) ol.docify(" ");
  if (htmlOn) ol.enable(OutputGenerator::Html);

  if (annMemb)
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.writeNonBreakableSpace(3);
    ol.popGeneratorState();
  }
  else
  {
    ol.insertMemberAlign(templateRow);
  }

  // Unnamed members and those with a generated '@' name show no name at all.
  if (!name().isEmpty() && name().at(0) != '@')
  {
    bool extractPrivate = Config_getBool("EXTRACT_PRIVATE");
    bool extractStatic = Config_getBool("EXTRACT_STATIC");
    // A link needs documentation or an external reference, and a member that is extracted: private
    // ones need EXTRACT_PRIVATE unless they are friends, and static ones outside a class need
    // EXTRACT_STATIC. Members that fail this, apart from documented friend classes, have their
    // names written as plain text below.
    if ((hasDocumentation() || isReference()) &&
        (protection() != Private || extractPrivate || isFriend()) &&
        (!isStatic() || getClassDef() || extractStatic))
    {
      if (annMemb)
      {
        annMemb->writeLink(ol, annMemb->getClassDef(), annMemb->getNamespaceDef(),
                           annMemb->getFileDef(), annMemb->getGroupDef());
        // Both ends of the pair are marked, the member of the anonymous type and the one it stands
        // for. The text branch below does the same, so the marks do not depend on whether a link
        // was written.
        annMemb->setAnonymousUsed();
        setAnonymousUsed();
      }
      else
      {
        ClassDef *rcd = cd;
        if (isReference() && getClassDef()) rcd = getClassDef();
        writeLink(ol, rcd, nd, fd, gd);
      }
    }
    else if (isDocumentedFriendClass())
    {
      // With no namespace, file or group given, writeLink adds no class or namespace prefix to the
      // friend's name.
      writeLink(ol, getClass(name()), nullptr, nullptr, nullptr);
    }
    else
    {
      if (annMemb)
      {
        annMemb->setAnonymousUsed();
        setAnonymousUsed();
      }
      ClassDef *rcd = cd;
      if (isReference() && getClassDef()) rcd = getClassDef();
      writeLink(ol, rcd, nd, fd, gd, true);
    }
  }

  bool anonymousEnum = isEnumerate() && !name().isEmpty() && name().at(0) == '@';
  if (!anonymousEnum && Quorvex::indexList) Quorvex::indexList->addIndexItem(d, this);

  // a D template function's parameters follow its name, its run-time ones after them
  bool dTemplate = lang == SrcLangExt_D && isFunction() && tArgList && !tArgList->empty();
  if (dTemplate) ol.docify(dTemplateParameterText(tArgList));
  if (argsString() && !isObjCMethod())
  {
    // A macro's parenthesis must touch its name, and a D template's run-time list follows its
    // template list directly, as in "map(T)(T x)".
    if (!isDefine() && !dTemplate) ol.writeString(" ");
    // JavaScript parameters are names without types: nothing in them is a link
    if (getLanguage() == SrcLangExt_JS)
      ol.docify(argsString());
    else
      linkifyText(textGen, d, getBodyDef(), this, argsString(), annMemb != nullptr, true, false,
                  s_indentLevel);
  }

  if (excpString())
  {
    // one line, however the source spreads the list
    ol.writeString(" ");
    ol.docify(QCString(excpString()).simplifyWhiteSpace());
  }

  // Bit field width, initializer and alias target exclude each other here: the first one present
  // is written and the others are skipped.
  if (!QCString(bitfieldString()).isEmpty())
  {
    linkifyText(textGen, d, getBodyDef(), this, QCString(bitfieldString()).simplifyWhiteSpace());
  }
  else if (hasOneLineInitializer())
  {
    if (isDefine())
    {
      // A macro's value is set off by three spaces and keeps its spacing as stored; other
      // initializers are reduced to single blanks to stay on one line.
      ol.writeNonBreakableSpace(3);
      linkifyText(textGen, d, getBodyDef(), this, initializer());
    }
    else
    {
      ol.writeString(" ");
      linkifyText(textGen, d, getBodyDef(), this, initializer().simplifyWhiteSpace());
    }
  }
  else if (isAlias())
  {
    ol.writeString(" = ");
    linkifyText(textGen, d, getBodyDef(), this, typeString());
  }

  if ((isObjCMethod() || isObjCProperty()) && isImplementation())
  {
    ol.startTypewriter();
    ol.docify(" [implementation]");
    ol.endTypewriter();
  }

  // Writes the words whose flag is set, separated by commas: flags true, false, true with the
  // property words give "[get, init]". Both arrays must hold n entries in the same order. The
  // callers test that at least one flag is set, as the brackets would otherwise be empty.
  auto writeMarkers = [&ol](const char *const words[], const bool flags[], int n)
  {
    ol.writeLatexSpacing();
    ol.startTypewriter();
    ol.docify(" [");
    bool first = true;
    for (int k = 0; k < n; k++)
    {
      if (!flags[k]) continue;
      if (!first) ol.docify(", ");
      ol.docify(words[k]);
      first = false;
    }
    ol.docify("]");
    ol.endTypewriter();
  };
  if (isProperty() && (isSettable() || isGettable() || isInitable()))
  {
    static const char *const words[] = {"get", "set", "init"};
    const bool flags[] = {isGettable(), isSettable(), isInitable()};
    writeMarkers(words, flags, 3);
  }
  if (isEvent() && (isAddable() || isRemovable() || isRaisable()))
  {
    static const char *const words[] = {"add", "remove", "raise"};
    const bool flags[] = {isAddable(), isRemovable(), isRaisable()};
    writeMarkers(words, flags, 3);
  }

  if (!detailsLinkable && !annMemb) ol.endQuorAnchor(cfname, anchor());

  ol.endMemberItem();
  // Lowers the level raised for the anonymous type and passes the same value its start call
  // received. The item has to be ended first, since it was started inside that scope.
  if (endAnonScopeNeeded) ol.endAnonTypeScope(--s_indentLevel);

  if (!briefDescription().isEmpty() && Config_getBool("BRIEF_MEMBER_DESC"))
  {
    // The brief text is resolved in the scope the member belongs to, which can differ from the
    // page being written, for instance on a group page. The page's own definition serves only when
    // there is no outer scope.
    Definition *scope = getOuterScope() ? getOuterScope() : d;
    std::unique_ptr<DocRoot> rootNode(validatingParseDoc(briefFile(), briefLine(), scope, this,
                                                         briefDescription(), true, false, nullptr,
                                                         true, false));
    // A brief description that parses to nothing gets no description row.
    if (rootNode && !rootNode->isEmpty())
    {
      ol.startMemberDescription(anchor(), inheritId);
      ol.writeDoc(rootNode.get(), scope, this);
      // "More..." leads where the details are written, as the name link does: to this page
      // when it writes them, else to the member's own page (its group's, its namespace's, the
      // base class's, the enclosing class's for a member of an anonymous type); a member
      // whose details are written nowhere gets no link
      MemberDef *target = annMemb ? annMemb : this;
      if (detailsLinkable && target->isLinkableInProject())
      {
        Definition *page = inheritedFrom ? inheritedFrom : d;
        QCString targetFile = target->getOutputFileBase();
        ol.pushGeneratorState();
        ol.disableAllBut(OutputGenerator::Html);
        ol.docify(" ");
        if (page != nullptr && page->getOutputFileBase() == targetFile)
          ol.startTextLink(nullptr, target->anchor());
        else
          ol.startTextLink(targetFile, target->anchor());
        ol.parseText(theTranslator->trMore());
        ol.endTextLink();
        ol.popGeneratorState();
      }
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::RTF);
      ol.startParagraph();
      ol.endParagraph();
      ol.popGeneratorState();
      ol.endMemberDescription();
    }
  }
  ol.endMemberDeclaration(anchor(), inheritId);
  warnIfUndocumented();
}
