#ifndef TRANSLATOR_TEST_PROFILE_H
#define TRANSLATOR_TEST_PROFILE_H

// What the tests know of each output language, one record per language class, and the
// machinery that runs a record against every phrase operation.
//
// A language adds one file, profile_<code>.cpp, that builds its LanguageProfile and
// registers it with addProfile from a static initialiser; profile_test.cpp then runs every
// check over it, and a selection row with a class but no profile fails the suite.

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "classdef.h"
#include "translator.h"

/** One phrase operation called with one vector of arguments. */
struct PhraseCall
{
  std::string op;    // operation name
  std::string label; // operation and arguments, for messages
  bool asciiArgs;    // no name argument holds a non-ASCII byte
  std::function<QCString(Translator &)> run;
};

/** A result the language must give exactly (UTF-8, through the language selection). */
struct GoldenRow
{
  std::string what;
  std::function<QCString(Translator &)> call;
  std::string expected;
};

struct LanguageProfile
{
  std::string className;
  std::function<Translator *()> create;
  std::function<std::set<std::string>()> declared; // operations the class declares itself

  std::vector<std::pair<std::string, bool>> keys; // selection key, installed wrapped
  std::string idLanguage, latex, charset, rtfAnsiCp, rtfCharSet;
  std::string updateRelease; // e.g. "release 1.4.6"; empty when no warning

  std::set<std::string> fallback; // answered by the adapter in English
  std::set<std::string> english;  // answered by the class with exactly the English phrase
  std::set<std::string> cVariant; // operations that follow OPTIMIZE_OUTPUT_FOR_C
  std::set<std::string> allowedEmpty;
  std::set<int> searchCountsWithoutNum; // counts outside 0 and 1 whose phrase has no "$num"

  std::vector<std::string> days, months; // empty when the dates are English
  std::string finalSeparator;
  std::string legendClass = "Inherited"; // the derived class of the legend's example

  bool asciiOnly = false; // raw phrases are 7-bit
  // A quoted phrase with a non-ASCII letter; its raw bytes must be in the class's set.
  GoldenRow legacyProbe;

  std::vector<GoldenRow> golden;
};

/** Adds \a profile to the suite; used by one static initialiser per profile file. */
bool addProfile(LanguageProfile profile);
const std::vector<LanguageProfile> &profiles();

/** Every phrase operation name, in interface order. */
const std::vector<std::string> &allOperations();
/** The operations from \a first to the end of the interface, as the Parts list fallbacks. */
std::set<std::string> operationsFrom(const std::string &first);
/** Every phrase operation with every argument vector of the suite. */
const std::vector<PhraseCall> &allCalls();

/** The names an operation of class C declares itself: its member pointer names C. */
template <class C> std::set<std::string> declaredOperations()
{
  std::set<std::string> names;
#define QVX_DECLARED_HERE(name, params, args)                                                      \
  if (std::is_same_v<decltype(&C::name), QCString(C::*) params>) names.insert(#name);
  QVX_TRANSLATOR_OPS(QVX_DECLARED_HERE)
#undef QVX_DECLARED_HERE
  return names;
}

#define QVX_GOLDEN(call, expected)                                                                 \
  GoldenRow                                                                                        \
  {                                                                                                \
#call, [](Translator & t) { return t.call; }, expected                                         \
  }

#endif
