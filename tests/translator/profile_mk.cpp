/*
 * Collects the answers expected from TranslatorMacedonian in one LanguageProfile and registers it
 * as a side effect of initialising a constant. The single fields cover selection, encoding and the
 * LaTeX preamble, the sets name operations that need special treatment, and the golden rows pin
 * whole phrases. A row's call runs later, on a translator passed to it, so building the profile
 * needs no translator.
 */
#include "languages/translator_mk.h"
#include "profile.h"

namespace
{

LanguageProfile macedonian()
{
  // Fields not assigned below, such as days and months, keep the values LanguageProfile starts
  // with.
  LanguageProfile p;
  p.className = "TranslatorMacedonian";
  p.create = [] { return new TranslatorMacedonian; };
  p.declared = declaredOperations<TranslatorMacedonian>;
  // The flag is false because the class already writes UTF-8, so its phrases need no decoding
  // wrapper.
  p.keys = {{"macedonian", false}};
  p.idLanguage = "macedonian";
  // The doubled backslash gives one in the text. A single one before the u would start a universal
  // character name, and the literal would not compile.
  p.latex = "\\usepackage[macedonian]{babel}\n";
  p.charset = "UTF-8";
  p.rtfAnsiCp = "1251";
  p.rtfCharSet = "204";
  p.updateRelease = "release 1.6.0";
  p.fallback = operationsFrom("trDirRelation");
  p.cVariant = {"trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trClasses",
                "trPublicAttribs",
                "trFileMembersDescription",
                "trCompoundMembersDescription"};
  // Both spaces belong to the separator and no comma precedes it. With four items, ", " joins the
  // first three and this text adds the last: "@0, @1, @2 и @3".
  p.finalSeparator = " и ";
  // The hex escapes keep the Latin letters visible, since a Cyrillic а looks the same but is two
  // bytes in UTF-8. Such an escape swallows all hex digits that follow it; here it ends after two
  // because a Cyrillic letter comes next.
  p.golden = {
      // each title holds one deliberate Latin letter: a (61) and e (65)
      QVX_GOLDEN(trFileReference(nullptr), "Опис на Датотек\x61та "),
      QVX_GOLDEN(trNamespaceReference("N"), "Опис на Им\x65то на Простор N"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, true),
                 "Foo - Повикување на Класа Образец"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, true),
                 "Foo Структура Образец Повикување"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Foo Повикување"),
      QVX_GOLDEN(trClass(true, true), "Класа"),
      QVX_GOLDEN(trClass(false, false), "класи"),
      QVX_GOLDEN(trClass(true, false), "Класи"),
      QVX_GOLDEN(trClass(false, true), "класа"),
      QVX_GOLDEN(trNamespace(true, false), "Имиња на простори"),
      QVX_GOLDEN(trGlobal(false, true), "глобален"),
      QVX_GOLDEN(trDir(true, true), "Именик"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 и @2"),
      QVX_GOLDEN(trWriteList(4), "@0, @1, @2 и @3"),
      QVX_GOLDEN(trInheritsList(2), "Наследува @0 и @1."),
      QVX_GOLDEN(trImplementedInList(0), "Применето во ."),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Struct, false),
                 "Документацијата за оваа структура беше создадена од следниве датотеки:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Struct, false),
                 "Документацијата за овој тип беше создадена од следниве датотеки:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, true),
                 "Документацијата за  беше создадена од следнава датотека:"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Создадено на D за P од"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Создадено на D од"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Автоматски создадено од Quorvex изворниот код."),
      QVX_GOLDEN(trFileListDescription(false),
                 "Список на сите документирани членови со кратки описи:"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Ова е целосниот список на членови на "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Дефиницијата е на линија @0 во датотека @1."),
      QVX_GOLDEN(trSearchResults(0), "Нема документи кои се поклопуваат со вашето барање."),
      QVX_GOLDEN(trSearchResults(1),
                 "Пронајден <b>1</b> документ кој се поклопува со вашето барање."),
      QVX_GOLDEN(trSearchResults(2), "Пронајдени <b>$num</b> документи кои се поклопуваат со "
                                     "вашето барање.Најдобро поклопените документи се "
                                     "прикажани први."),
  };
  return p;
}

// The unnamed namespace gives this name internal linkage, so other profile sources can define
// their own registered without a clash.
const bool registered = addProfile(macedonian());

} // namespace
