/*
 * Describes what TranslatorArabic must return and registers that record at startup. The class
 * answers many operations with English text of its own, so the record keeps those apart from the
 * operations that the adapter answers in English. The golden rows mix both kinds, with Arabic
 * phrases beside English ones, and cover the choices made by kind, number and search count.
 */
#include "languages/translator_ar.h"
#include "profile.h"

namespace
{

LanguageProfile arabic()
{
  LanguageProfile p;
  p.className = "TranslatorArabic";
  p.create = [] { return new TranslatorArabic; };
  p.declared = declaredOperations<TranslatorArabic>;
  // The false flag means that selecting this key installs the class without a decoder around it,
  // in line with its utf-8 charset.
  p.keys = {{"arabic", false}};
  p.idLanguage = "arabic";
  p.latex = "";
  p.charset = "utf-8";
  // Code page and charset differ here from the "1252" and "0" of the profiles that list
  // trRTFansicp and trRTFCharSet as English, so neither name appears in the english set below.
  p.rtfAnsiCp = "1256";
  p.rtfCharSet = "178";
  p.updateRelease = "release 1.4.6";
  // The range is filled first and corrected afterwards; in the other order the assignment would
  // put both names back. The two erased operations lie after trCallerGraph but are answered by the
  // class: trInterfaces in Arabic, and trEnumerationValueDocumentation in English, which is why it
  // returns in the set below. Erasing a name that is not there does nothing.
  p.fallback = operationsFrom("trCallerGraph");
  p.fallback.erase("trEnumerationValueDocumentation");
  p.fallback.erase("trInterfaces");
  // These differ from the fallback set in who answers, not in the text. When one of them is
  // translated, its name must go from here, and any golden row with its English text must change
  // too.
  p.english = {"trFuncProtos",
               "trTypedefs",
               "trEnumerationValues",
               "trFunctionPrototypeDocumentation",
               "trTypedefDocumentation",
               "trEnumerationTypeDocumentation",
               "trReturns",
               "trParameters",
               "trFriends",
               "trRelatedFunctionDocumentation",
               "trPublicMembers",
               "trPublicSlots",
               "trSignals",
               "trStaticPublicMembers",
               "trProtectedMembers",
               "trProtectedSlots",
               "trStaticProtectedMembers",
               "trPrivateMembers",
               "trPrivateSlots",
               "trStaticPrivateMembers",
               "trNamespaceMembers",
               "trDefinedAtLineInSourceFile",
               "trDefinedInSourceFile",
               "trDeprecated",
               "trLegendTitle",
               "trLegend",
               "trDCOPMethods",
               "trDeprecatedList",
               "trEnumerationValueDocumentation",
               "trDir",
               "trCompoundReference",
               "trWriteList",
               "trInheritsList",
               "trInheritedByList",
               "trReimplementedFromList",
               "trReimplementedInList",
               "trImplementedFromList",
               "trImplementedInList",
               "trFileReference",
               "trNamespaceReference",
               "trClassDiagram",
               "trGeneratedAt",
               "trNamespaceListDescription",
               "trNamespaceMemberDescription",
               "trFileMembersDescription"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // The comma is part of the separator, so it appears even between two items: "@0, and @1", and
  // with four "@0, @1, @2, and @3". No day or month names are set, which marks the dates as
  // English.
  p.finalSeparator = ", and ";
  p.golden = {
      QVX_GOLDEN(trWriteList(4), "@0, @1, @2, and @3"),
      QVX_GOLDEN(trWriteList(2), "@0, and @1"),
      QVX_GOLDEN(trInheritsList(2), "Inherits @0, and @1."),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, true),
                 "Foo Struct Template Reference"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Singleton, false), "Foo Reference"),
      {"trSourceFile(main.c)",
       [](Translator &t)
       {
         // Written out by hand because the operation takes a QCString reference: a named variable
         // can bind to it, while a literal inside QVX_GOLDEN would only make a temporary.
         QCString file("main.c");
         return t.trSourceFile(file);
       },
       " ملف المصدر main.c"},
      QVX_GOLDEN(trClass(true, true), "فئة"),
      QVX_GOLDEN(trClass(false, true), "فئة"),
      QVX_GOLDEN(trClass(true, false), "فئات"),
      QVX_GOLDEN(trDir(true, false), "Directories"),
      QVX_GOLDEN(trDir(false, true), "directory"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "توثيق   هذه الفئة تم تكوينه من هذا الملف:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, false),
                 "توثيق    تم تكوينه من هذه الملفات:"),
      QVX_GOLDEN(trFileListDescription(true), "هذه قائمة بكل الملفاتمع وصف مختصر :"),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 "هذه قائمة بكل أعضاء الفئة الموثقة  مع وصلات إلى توثيق الفئة لكل عضو:"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "تم تكوينها آليا بواسطة Quorvex من ملفات المصدر."),
      QVX_GOLDEN(trClassDocumentation(), "توثيق الفئة"),
      QVX_GOLDEN(trInterfaces(), "واجهات"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "هذه فائمة بكل الأعضاء في "),
      QVX_GOLDEN(trIncludingInheritedMembers(), ", متضمنة كل الأعضاء الموروثة"),
      QVX_GOLDEN(trDefineDocumentation(), "Define Documentation"),
      QVX_GOLDEN(trSearchResults(0), "عفوا ، لا يوجد توثيق ملائم لما بحثت عنه."),
      QVX_GOLDEN(trSearchResults(1), "وثيقة مناسبة لما بحثت عنه. <b>1</b> تم العثور على."),
      QVX_GOLDEN(trSearchResults(2), "وثيقة مطابقة لما بحثت عنه <b>$num</b> تم إيجاد .وتم "
                                     "ترتيبهم بحيث يكون الأقرب لنتيجة البحث أولا."),
  };
  return p;
}

// Initialisation order between source files is not fixed, so no check may depend on this profile's
// place in the list.
const bool registered = addProfile(arabic());

} // namespace
