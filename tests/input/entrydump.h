/*
 * Turns Entry objects into text that a test can compare as one string. dumpEntries walks the
 * children of a root and hands each to dumpEntry, which builds the line from the section name, the
 * fields that are set and the specifier names. dumpEntryTree makes the same walk but leaves the
 * line to a function of the caller. Neither prints the root itself, so a root without children
 * gives an empty string.
 */
#ifndef INPUT_ENTRYDUMP_H
#define INPUT_ENTRYDUMP_H

// Prints an entry tree one entry per line, so scanner tests can state what they expect of a
// snippet as a short text. Fields still at the value of a fresh entry are left out.
#include <cstdint>
#include <string>

#include "entry.h"

// Gives the enumerator's own spelling, so a name in expected test output can be searched for in
// the code. A section added to Entry needs a case here to appear by name.
inline std::string entrySectionName(int section)
{
  switch (section)
  {
  case Entry::CLASS_SEC:
    return "CLASS_SEC";
  case Entry::NAMESPACE_SEC:
    return "NAMESPACE_SEC";
  case Entry::CLASSDOC_SEC:
    return "CLASSDOC_SEC";
  case Entry::STRUCTDOC_SEC:
    return "STRUCTDOC_SEC";
  case Entry::UNIONDOC_SEC:
    return "UNIONDOC_SEC";
  case Entry::EXCEPTIONDOC_SEC:
    return "EXCEPTIONDOC_SEC";
  case Entry::NAMESPACEDOC_SEC:
    return "NAMESPACEDOC_SEC";
  case Entry::INTERFACEDOC_SEC:
    return "INTERFACEDOC_SEC";
  case Entry::PROTOCOLDOC_SEC:
    return "PROTOCOLDOC_SEC";
  case Entry::CATEGORYDOC_SEC:
    return "CATEGORYDOC_SEC";
  case Entry::SERVICEDOC_SEC:
    return "SERVICEDOC_SEC";
  case Entry::SINGLETONDOC_SEC:
    return "SINGLETONDOC_SEC";
  case Entry::SOURCE_SEC:
    return "SOURCE_SEC";
  case Entry::HEADER_SEC:
    return "HEADER_SEC";
  case Entry::ENUMDOC_SEC:
    return "ENUMDOC_SEC";
  case Entry::ENUM_SEC:
    return "ENUM_SEC";
  case Entry::EMPTY_SEC:
    return "EMPTY_SEC";
  case Entry::PAGEDOC_SEC:
    return "PAGEDOC_SEC";
  case Entry::VARIABLE_SEC:
    return "VARIABLE_SEC";
  case Entry::FUNCTION_SEC:
    return "FUNCTION_SEC";
  case Entry::TYPEDEF_SEC:
    return "TYPEDEF_SEC";
  case Entry::MEMBERDOC_SEC:
    return "MEMBERDOC_SEC";
  case Entry::OVERLOADDOC_SEC:
    return "OVERLOADDOC_SEC";
  case Entry::EXAMPLE_SEC:
    return "EXAMPLE_SEC";
  case Entry::VARIABLEDOC_SEC:
    return "VARIABLEDOC_SEC";
  case Entry::FILEDOC_SEC:
    return "FILEDOC_SEC";
  case Entry::DEFINEDOC_SEC:
    return "DEFINEDOC_SEC";
  case Entry::INCLUDE_SEC:
    return "INCLUDE_SEC";
  case Entry::DEFINE_SEC:
    return "DEFINE_SEC";
  case Entry::GROUPDOC_SEC:
    return "GROUPDOC_SEC";
  case Entry::USINGDIR_SEC:
    return "USINGDIR_SEC";
  case Entry::MAINPAGEDOC_SEC:
    return "MAINPAGEDOC_SEC";
  case Entry::MEMBERGRP_SEC:
    return "MEMBERGRP_SEC";
  case Entry::USINGDECL_SEC:
    return "USINGDECL_SEC";
  case Entry::PACKAGE_SEC:
    return "PACKAGE_SEC";
  case Entry::PACKAGEDOC_SEC:
    return "PACKAGEDOC_SEC";
  case Entry::OBJCIMPL_SEC:
    return "OBJCIMPL_SEC";
  case Entry::DIRDOC_SEC:
    return "DIRDOC_SEC";
  case Entry::EXPORTED_INTERFACE_SEC:
    return "EXPORTED_INTERFACE_SEC";
  case Entry::INCLUDED_SERVICE_SEC:
    return "INCLUDED_SERVICE_SEC";
  default:
    // A value without a case keeps its number, as in "SEC(9999)", so it still shows in the dump
    // and two such values stay distinct.
    return "SEC(" + std::to_string(section) + ")";
  }
}

// Joins the names of the bits set in spec with "|". A mask has no order of its own, so the table
// decides it: Explicit and Inline together give "Inline|Explicit".
inline std::string entrySpecNames(uint64_t spec)
{
  // Moving a row changes the text that tests compare with. A bit without a row adds nothing to the
  // result.
  static const struct
  {
    uint64_t bit;
    const char *name;
  } names[] = {
      {Entry::Template, "Template"},
      {Entry::Generic, "Generic"},
      {Entry::Ref, "Ref"},
      {Entry::Value, "Value"},
      {Entry::Interface, "Interface"},
      {Entry::Struct, "Struct"},
      {Entry::Union, "Union"},
      {Entry::Exception, "Exception"},
      {Entry::Protocol, "Protocol"},
      {Entry::Category, "Category"},
      {Entry::SealedClass, "SealedClass"},
      {Entry::AbstractClass, "AbstractClass"},
      {Entry::Enum, "Enum"},
      {Entry::Service, "Service"},
      {Entry::Singleton, "Singleton"},
      {Entry::Record, "Record"},
      {Entry::Initable, "Initable"},
      {Entry::Inline, "Inline"},
      {Entry::Explicit, "Explicit"},
      {Entry::Mutable, "Mutable"},
      {Entry::Settable, "Settable"},
      {Entry::Gettable, "Gettable"},
      {Entry::Readable, "Readable"},
      {Entry::Writable, "Writable"},
      {Entry::Final, "Final"},
      {Entry::Abstract, "Abstract"},
      {Entry::Addable, "Addable"},
      {Entry::Removable, "Removable"},
      {Entry::Raisable, "Raisable"},
      {Entry::Override, "Override"},
      {Entry::New, "New"},
      {Entry::Sealed, "Sealed"},
      {Entry::Initonly, "Initonly"},
      {Entry::Optional, "Optional"},
      {Entry::Required, "Required"},
      {Entry::NonAtomic, "NonAtomic"},
      {Entry::Copy, "Copy"},
      {Entry::Retain, "Retain"},
      {Entry::Assign, "Assign"},
      {Entry::Strong, "Strong"},
      {Entry::Weak, "Weak"},
      {Entry::Unretained, "Unretained"},
      {Entry::Alias, "Alias"},
      {Entry::ConstExp, "ConstExp"},
      {Entry::Default, "Default"},
      {Entry::Delete, "Delete"},
      {Entry::NoExcept, "NoExcept"},
      {Entry::Attribute, "Attribute"},
      {Entry::Property, "Property"},
      {Entry::Readonly, "Readonly"},
      {Entry::Bound, "Bound"},
      {Entry::Constrained, "Constrained"},
      {Entry::Transient, "Transient"},
      {Entry::MaybeVoid, "MaybeVoid"},
      {Entry::MaybeDefault, "MaybeDefault"},
      {Entry::MaybeAmbiguous, "MaybeAmbiguous"},
      {Entry::Published, "Published"},
  };
  std::string s;
  for (const auto &n : names)
  {
    // The bar goes in front of a name once s already holds one, so none is left over at either
    // end.
    if (spec & n.bit) s += (s.empty() ? "" : "|") + std::string(n.name);
  }
  return s;
}

// Cuts a text to its first line with content: "\n  One. \nTwo" gives "One.". A text of blanks and
// line ends alone gives an empty string.
inline std::string firstLine(const QCString &text)
{
  // data() can be null for an empty QCString, and a std::string must not be built from a null
  // pointer.
  std::string s = text.isEmpty() ? "" : text.data();
  size_t start = s.find_first_not_of(" \n");
  if (start == std::string::npos) return "";
  s = s.substr(start);
  size_t nl = s.find('\n');
  if (nl != std::string::npos) s = s.substr(0, nl);
  // Trimming has to follow the cut, because blanks before the line end reach the end of s only
  // then.
  while (!s.empty() && s.back() == ' ')
    s.pop_back();
  return s;
}

/** One line for \a e: depth (as indentation), section, name and the fields that are set. */
inline std::string dumpEntry(const Entry &e, int depth)
{
  // Both tables are indexed directly by the enum value, so their order has to match the
  // enumerators, and a new enumerator needs an entry here.
  static const char *prots[] = {"Public", "Protected", "Private", "Package"};
  static const char *virts[] = {"Normal", "Virtual", "Pure"};
  // Two blanks per level. The product is converted to a size, so depth must not be negative.
  std::string s(2 * depth, ' ');
  s += entrySectionName(e.section);
  // Appends to s through the reference capture, so the order of the calls below is the order in
  // the line. Quotes inside a value are not escaped.
  auto field = [&](const char *label, const QCString &v)
  {
    if (!v.isEmpty()) s += std::string(" ") + label + "='" + v.data() + "'";
  };
  field("name", e.name);
  field("type", e.type);
  field("args", e.args);
  // Both the collection of template lists and a list in it may be null. A list with a requires
  // clause adds its own field, so the label can occur more than once in a line.
  if (e.tArgLists)
    for (const auto &al : *e.tArgLists)
      if (al) field("requires", al->requiresClause);
  if (e.protection != Public) s += std::string(" prot=") + prots[e.protection];
  if (e.virt != Normal) s += std::string(" virt=") + virts[e.virt];
  if (e.spec) s += " spec=" + entrySpecNames(e.spec);
  if (e.stat) s += " static";
  // The first group brings the label and later ones a comma, as in " groups=a,b".
  for (size_t i = 0; i < e.groups.size(); i++)
  {
    s += std::string(i == 0 ? " groups=" : ",") + e.groups[i].groupname.data();
  }
  if (e.startLine != 1) s += " line=" + std::to_string(e.startLine);
  if (e.bodyLine != -1) s += " body=" + std::to_string(e.bodyLine);
  if (e.endBodyLine != -1) s += " end=" + std::to_string(e.endBodyLine);
  if (!e.brief.isEmpty())
  {
    // A null file name is printed as nothing, as in "brief(:3)". Taking only the first line of the
    // text keeps a long description from breaking the entry over several lines.
    s += " brief(" + std::string(e.briefFile.data() ? e.briefFile.data() : "") + ":" +
         std::to_string(e.briefLine) + ")='" + firstLine(e.brief) + "'";
  }
  if (!e.doc.isEmpty())
  {
    s += " doc(" + std::string(e.docFile.data() ? e.docFile.data() : "") + ":" +
         std::to_string(e.docLine) + ")='" + firstLine(e.doc) + "'";
  }
  return s;
}

/** The children of \a root and their subtrees, one line each, depth first. */
inline std::string dumpEntries(const Entry &root, int depth = 0)
{
  std::string s;
  for (const auto &c : root.children())
  {
    s += dumpEntry(*c, depth) + "\n";
    // For an entry without children this returns an empty string, which ends the descent.
    s += dumpEntries(*c, depth + 1);
  }
  return s;
}

/** The entries below \a root, one line each as \a line(entry, depth) writes it, every entry
 *  followed by its children one level deeper. */
template <typename LineFn>
std::string dumpEntryTree(const Entry &root, LineFn line, int depth = 0)
{
  std::string s;
  for (const auto &c : root.children())
  {
    // The line end is added here, so the caller's function returns its text without one.
    s += line(*c, depth) + "\n";
    // The function object is passed by value, so each level works on a copy: a counter stored
    // inside it does not carry back to the parent level. State meant for the whole walk has to be
    // captured by reference.
    s += dumpEntryTree(*c, line, depth + 1);
  }
  return s;
}

#endif
