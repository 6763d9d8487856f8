/*
 * Describes the Turkish translator and registers the record during static initialisation. The
 * class holds UTF-8 and is installed directly, so its phrases reach the suite without decoding. It
 * has its own day and month names, while the operations in the fallback set still return English,
 * which the update warning announces. Many golden rows deal with arguments that are null or empty,
 * where the wording changes in ways that the general checks do not see.
 */
#include "languages/translator_tr.h"
#include "profile.h"

namespace
{

LanguageProfile turkish()
{
  LanguageProfile p;
  p.className = "TranslatorTurkish";
  p.create = [] { return new TranslatorTurkish; };
  p.declared = declaredOperations<TranslatorTurkish>;
  // False means no decoder: the test then also requires the installed object to have exactly the
  // type that create returns.
  p.keys = {{"turkish", false}};
  p.idLanguage = "turkish";
  p.latex = "";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1254";
  p.rtfCharSet = "162";
  p.updateRelease = "release 1.7.5";
  // Moving an operation into the class means taking it out of this set as well, as declared() has
  // to equal all operations minus these.
  p.fallback = operationsFrom("trCiteReferences");
  p.english = {"trTest"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Monday comes first. A date with month 12 and weekday 7 must contain "Pzr" from here and "Ara"
  // from the months below.
  p.days = {"Pzt", "Sal", "Çar", "Per", "Cma", "Cmt", "Pzr"};
  p.months = {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Ekm", "Kas", "Ara"};
  p.finalSeparator = " ve ";
  // A null project and an empty one are different cases for trGeneratedAt: null drops "tarihinde",
  // the empty string keeps it, so both rows are needed. In trDefinedAtLineInSourceFile @1 comes
  // before @0, which the marker check allows because it ignores order.
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, true), "Pzt Oca 5 2015 09:03:07"),
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, false), "Pzt Oca 5 2015"),
      QVX_GOLDEN(trDateTime(2015, 12, 27, 7, 9, 3, 7, false), "Pzr Ara 27 2015"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 ve @2"),
      QVX_GOLDEN(trInheritsList(2), "Şu sınıflardan türemiştir : @0 ve @1."),
      QVX_GOLDEN(trInheritsList(0), "Şu sınıflardan türemiştir : ."),
      QVX_GOLDEN(trClass(true, false), "Sınıflar"),
      QVX_GOLDEN(trClass(true, true), "Sınıf"),
      QVX_GOLDEN(trClass(false, true), "sınıf"),
      QVX_GOLDEN(trClass(false, false), "sınıflar"),
      QVX_GOLDEN(trNamespace(false, false), "namespace'ler"),
      QVX_GOLDEN(trGlobal(true, true), "Global değişken"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Foo Sınıf Şablon Referans"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, false), "Foo Yapı(Struct) Referans"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Foo Referans"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Bu sınıf için dokümantasyon aşağıdaki dosyadan üretilmiştir:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "Bu sınıf için dokümantasyon aşağıdaki dosyalardan üretilmiştir:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, false),
                 "Bu modül için dokümantasyon aşağıdaki dosyalardan üretilmiştir:"),
      // " tarihinde " and " üreten: " meet with two blanks
      QVX_GOLDEN(trGeneratedAt("12 Mar", "Proj"), "Proj için 12 Mar tarihinde  üreten: "),
      QVX_GOLDEN(trGeneratedAt("12 Mar", nullptr), " için 12 Mar üreten: "),
      QVX_GOLDEN(trGeneratedAt("12 Mar", ""), " için 12 Mar tarihinde  üreten: "),
      QVX_GOLDEN(trGeneratedAutomatically("Proj"),
                 "Quorvex tarafındanProj için  kaynak koddan otomatik üretilmiştir."),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Quorvex tarafından kaynak koddan otomatik üretilmiştir."),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Şu sınıfın tüm üyelerinin listesidir: "),
      QVX_GOLDEN(trIncludingInheritedMembers(), "  (kalıtımla gelen üyeleri de içerir)."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(),
                 "@1 dosyasının @0 numaralı satırında tanımlanmıştır."),
      {"trSourceFile()",
       [](Translator &t)
       {
         // Written out as label, callable and expected text, so that the call can be given a named
         // QCString. With an empty file name the result still starts with the blank that would
         // follow the name.
         QCString file("");
         return t.trSourceFile(file);
       },
       " Kaynak Dosyası"},
      QVX_GOLDEN(trSearchResults(0), "Üzgünüm, sorgunuzla eşleşen doküman bulunamadı."),
      QVX_GOLDEN(trSearchResults(1), "Sorgunuzla eşleşen <b>1</b> doküman bulundu."),
      QVX_GOLDEN(trSearchResults(-1), "Sorgunuzla eşleşen <b>$num</b> doküman bulundu. Önce en "
                                      "iyi eşleşmeler gösteriliyor."),
  };
  return p;
}

// Dynamic initialisation order between source files is unspecified, so the position of this
// profile in profiles() is not fixed; the tests are therefore named by class.
const bool registered = addProfile(turkish());

} // namespace
