/*
 * Supplies the Turkish wording for generated documentation, from fixed headings to sentences built
 * around a name, a count, a kind of compound or a date. Many methods just return a literal; the
 * others join pieces through a few shared helpers for noun endings, compound titles, marker lists
 * and the "documented" qualifier. No method here stores anything, so a result depends on the
 * arguments and, for some phrases, on OPTIMIZE_OUTPUT_FOR_C or DOT_IMAGE_FORMAT. Those settings
 * are read during the call, so the configuration must be loaded before such a phrase is requested.
 */
#include "translator_tr.h"

#include "config.h"
#include "languageshape.h"

// An identifier rather than a phrase to show, hence lower-case ASCII and not the language's own
// name for itself.
QCString TranslatorTurkish::idLanguage()
{
  return "turkish";
}

QCString TranslatorTurkish::latexLanguageSupportCommand()
{
  return "";
}

// Must agree with the bytes of the literals in this source. Letters such as İ, ş and ğ take two
// bytes each in UTF-8, so saving the source in another encoding without changing this value would
// garble them in the output.
QCString TranslatorTurkish::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorTurkish::trRelatedFunctions()
{
  return "İlgili Fonksiyonlar";
}

QCString TranslatorTurkish::trRelatedSubscript()
{
  return "(Bunların üye fonksiyon olmadığına dikkat edin.)";
}

QCString TranslatorTurkish::trDetailedDescription()
{
  return "Ayrıntılı Açıklama";
}

QCString TranslatorTurkish::trMemberTypedefDocumentation()
{
  return "Üye Typedef Dokümantasyonu";
}

QCString TranslatorTurkish::trMemberEnumerationDocumentation()
{
  return "Üye Enümerasyon Dokümantasyonu";
}

QCString TranslatorTurkish::trMemberFunctionDocumentation()
{
  return "Üye Fonksiyon Dokümantasyonu";
}

QCString TranslatorTurkish::trMore()
{
  return "Ayrıntılar...";
}

QCString TranslatorTurkish::trListOfAllMembers()
{
  return "Tüm üyelerin listesi";
}

QCString TranslatorTurkish::trMemberList()
{
  return "Üye Listesi";
}

// Ends in a colon and a space because a class name is meant to follow. Together with
// trIncludingInheritedMembers() it frames that name, and the sentence gets its full stop from the
// second part.
QCString TranslatorTurkish::trThisIsTheListOfAllMembers()
{
  return "Şu sınıfın tüm üyelerinin listesidir: ";
}

// The tail of the sentence opened by trThisIsTheListOfAllMembers(). It therefore starts with
// spaces and a lower-case word, and brings the closing full stop.
QCString TranslatorTurkish::trIncludingInheritedMembers()
{
  return "  (kalıtımla gelen üyeleri de içerir).";
}

QCString TranslatorTurkish::trEnumName()
{
  return "enum adı";
}

QCString TranslatorTurkish::trEnumValue()
{
  return "enum değeri";
}

QCString TranslatorTurkish::trDefinedIn()
{
  return "tanımlandığı yer";
}

QCString TranslatorTurkish::trModules()
{
  return "Modüller";
}

QCString TranslatorTurkish::trClassHierarchy()
{
  return "Sınıf Hiyerarşisi";
}

QCString TranslatorTurkish::trFileList()
{
  return "Dosya Listesi";
}

QCString TranslatorTurkish::trRelatedPages()
{
  return "İlgili Sayfalar";
}

QCString TranslatorTurkish::trExamples()
{
  return "Örnekler";
}

QCString TranslatorTurkish::trSearch()
{
  return "Ara";
}

// A complete sentence ending in a colon, since the list comes after it. It promises only a rough
// alphabetical order; trDirDescription() words the directory tree the same way.
QCString TranslatorTurkish::trClassHierarchyDescription()
{
  return "Bu kalıtım listesi tamamen olmasa da yaklaşık olarak alfabetik sıraya konulmuştur:";
}

QCString TranslatorTurkish::trExamplesDescription()
{
  return "Tüm örneklerin listesi aşağıdadır:";
}

QCString TranslatorTurkish::trRelatedPagesDescription()
{
  return "İlgili tüm dokümantasyon sayfalarının listesi aşağıdadır:";
}

QCString TranslatorTurkish::trModulesDescription()
{
  return "Tüm modüllerin listesi aşağıdadır:";
}

// Carries the possessive ending -u, so it reads properly after another noun, as in "Dosya
// Dokümantasyonu". The bare noun would be "Dokümantasyon".
QCString TranslatorTurkish::trDocumentation()
{
  return "Dokümantasyonu";
}

// Gives the same text as trModulesIndex(), so the two indexes cannot be told apart by their
// heading alone.
QCString TranslatorTurkish::trModuleIndex()
{
  return "Modül İndeksi";
}

QCString TranslatorTurkish::trHierarchicalIndex()
{
  return "Hiyerarşik İndeks";
}

QCString TranslatorTurkish::trFileIndex()
{
  return "Dosya İndeksi";
}

QCString TranslatorTurkish::trModuleDocumentation()
{
  return "Modül Dokümantasyonu";
}

QCString TranslatorTurkish::trFileDocumentation()
{
  return "Dosya Dokümantasyonu";
}

QCString TranslatorTurkish::trExampleDocumentation()
{
  return "Örnek Dokümantasyonu";
}

QCString TranslatorTurkish::trPageDocumentation()
{
  return "Sayfa Dokümantasyonu";
}

QCString TranslatorTurkish::trReferenceManual()
{
  return "Referans Kitabı";
}

QCString TranslatorTurkish::trDefines()
{
  return "Makrolar";
}

QCString TranslatorTurkish::trFuncProtos()
{
  return "Fonksiyon Prototipleri";
}

// The English term is kept and the Turkish plural ending is set off by an apostrophe.
// trNamespaces() and the plural in trNamespace() follow the same pattern.
QCString TranslatorTurkish::trTypedefs()
{
  return "Typedef'ler";
}

QCString TranslatorTurkish::trEnumerations()
{
  return "Enümerasyonlar";
}

QCString TranslatorTurkish::trFunctions()
{
  return "Fonksiyonlar";
}

QCString TranslatorTurkish::trVariables()
{
  return "Değişkenler";
}

QCString TranslatorTurkish::trEnumerationValues()
{
  return "Enümeratör";
}

QCString TranslatorTurkish::trDefineDocumentation()
{
  return "Makro Tanımı Dokümantasyonu";
}

QCString TranslatorTurkish::trFunctionPrototypeDocumentation()
{
  return "Fonksiyon Prototip Dokümantasyonu";
}

QCString TranslatorTurkish::trTypedefDocumentation()
{
  return "Typedef Dokümantasyonu";
}

QCString TranslatorTurkish::trEnumerationTypeDocumentation()
{
  return "Enümerasyon Tipi Dokümantasyonu";
}

QCString TranslatorTurkish::trFunctionDocumentation()
{
  return "Fonksiyon Dokümantasyonu";
}

QCString TranslatorTurkish::trVariableDocumentation()
{
  return "Değişken Dokümantasyonu";
}

QCString TranslatorTurkish::trWrittenBy()
{
  return "yazan";
}

QCString TranslatorTurkish::trForInternalUseOnly()
{
  return "Yalnızca iç kullanım içindir.";
}

QCString TranslatorTurkish::trWarning()
{
  return "Uyarı";
}

QCString TranslatorTurkish::trVersion()
{
  return "Sürüm";
}

QCString TranslatorTurkish::trDate()
{
  return "Tarih";
}

// Singular, "the value it returns"; trReturnValues() is the plural of the same phrase, so a change
// of wording belongs in both.
QCString TranslatorTurkish::trReturns()
{
  return "Döndürdüğü değer";
}

QCString TranslatorTurkish::trSeeAlso()
{
  return "Ayrıca Bakınız";
}

QCString TranslatorTurkish::trParameters()
{
  return "Parametreler";
}

QCString TranslatorTurkish::trExceptions()
{
  return "İstisnalar";
}

QCString TranslatorTurkish::trGeneratedBy()
{
  return "Oluşturan";
}

QCString TranslatorTurkish::trNamespaceList()
{
  return "Namespace Listesi";
}

QCString TranslatorTurkish::trFriends()
{
  return "Arkadaşları";
}

QCString TranslatorTurkish::trRelatedFunctionDocumentation()
{
  return "Arkadaş ve İlgili Fonksiyon Dokümantasyonu";
}

// "Public" stays in English while protected and private become "Korumalı" and "Özel". The headings
// for functions, slots, types and attributes share this choice, so changing one of them alone
// would make the sections of a page disagree.
QCString TranslatorTurkish::trPublicMembers()
{
  return "Public Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trPublicSlots()
{
  return "Public Slotlar";
}

QCString TranslatorTurkish::trSignals()
{
  return "Sinyaller";
}

QCString TranslatorTurkish::trStaticPublicMembers()
{
  return "Statik Public Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trProtectedMembers()
{
  return "Korumalı Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trProtectedSlots()
{
  return "Korumalı Slotlar";
}

QCString TranslatorTurkish::trStaticProtectedMembers()
{
  return "Statik Korumalı Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trPrivateMembers()
{
  return "Özel Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trPrivateSlots()
{
  return "Özel Slotlar";
}

QCString TranslatorTurkish::trStaticPrivateMembers()
{
  return "Statik Özel Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trNamespaceMembers()
{
  return "Namespace Üyeleri";
}

QCString TranslatorTurkish::trNamespaceIndex()
{
  return "Namespace İndeksi";
}

QCString TranslatorTurkish::trNamespaceDocumentation()
{
  return "Namespace Dokümantasyonu";
}

QCString TranslatorTurkish::trNamespaces()
{
  return "Namespace'ler";
}

QCString TranslatorTurkish::trAlphabeticalList()
{
  return "Alfabetik Liste";
}

QCString TranslatorTurkish::trReturnValues()
{
  return "Döndürdüğü değerler";
}

QCString TranslatorTurkish::trMainPage()
{
  return "Ana Sayfa";
}

QCString TranslatorTurkish::trPageAbbreviation()
{
  return "sf.";
}

// The numbers in the markers carry the meaning, not their order: @0 is the line and @1 is the
// file, although Turkish names the file first. The case endings sit on "dosyasının" and
// "satırında" rather than on the markers, so whatever replaces a marker needs no ending of its
// own.
QCString TranslatorTurkish::trDefinedAtLineInSourceFile()
{
  return "@1 dosyasının @0 numaralı satırında tanımlanmıştır.";
}

// Here @0 stands for the file, whereas in trDefinedAtLineInSourceFile() it stands for the line.
// Copying a marker from one phrase to the other would put the wrong value in place.
QCString TranslatorTurkish::trDefinedInSourceFile()
{
  return "@0 dosyasında tanımlanmıştır.";
}

QCString TranslatorTurkish::trDeprecated()
{
  return "Kullanımdan kalkmıştır";
}

QCString TranslatorTurkish::trConstructorDocumentation()
{
  return "Constructor & Destructor Dokümantasyonu";
}

QCString TranslatorTurkish::trGotoSourceCode()
{
  return "Bu dosyanın kaynak koduna git.";
}

QCString TranslatorTurkish::trGotoDocumentation()
{
  return "Bu dosyanın dokümantasyonuna git.";
}

QCString TranslatorTurkish::trPrecondition()
{
  return "Ön koşul";
}

QCString TranslatorTurkish::trPostcondition()
{
  return "Son koşul";
}

QCString TranslatorTurkish::trInvariant()
{
  return "Değişmez";
}

// The colon belongs to the phrase because the value is printed after it; trDefineValue() does the
// same for macros.
QCString TranslatorTurkish::trInitialValue()
{
  return "İlk değer:";
}

QCString TranslatorTurkish::trCode()
{
  return "kod";
}

QCString TranslatorTurkish::trGraphicalHierarchy()
{
  return "Grafiksel Sınıf Hiyerarşisi";
}

QCString TranslatorTurkish::trGotoGraphicalHierarchy()
{
  return "Grafiksel sınıf hiyerarşisine git";
}

QCString TranslatorTurkish::trGotoTextualHierarchy()
{
  return "Metinsel sınıf hiyerarşisine git";
}

QCString TranslatorTurkish::trPageIndex()
{
  return "Sayfa İndeksi";
}

QCString TranslatorTurkish::trNote()
{
  return "Not";
}

QCString TranslatorTurkish::trPublicTypes()
{
  return "Public Tipler";
}

// The gloss "(attribute)" keeps this heading apart from trProperties(), which uses the same noun
// "Özellikler" for properties. The other attribute headings carry the gloss for the same reason.
QCString TranslatorTurkish::trStaticPublicAttribs()
{
  return "Statik Public Özellikler(attribute)";
}

QCString TranslatorTurkish::trProtectedTypes()
{
  return "Korumalı Tipler";
}

QCString TranslatorTurkish::trProtectedAttribs()
{
  return "Korumalı Özellikler(attribute)";
}

QCString TranslatorTurkish::trStaticProtectedAttribs()
{
  return "Statik Korumalı Özellikler(attribute)";
}

QCString TranslatorTurkish::trPrivateTypes()
{
  return "Özel Tipler";
}

QCString TranslatorTurkish::trPrivateAttribs()
{
  return "Özel Özellikler(attribute)";
}

QCString TranslatorTurkish::trStaticPrivateAttribs()
{
  return "Statik Özel Özellikler(attribute)";
}

QCString TranslatorTurkish::trTodo()
{
  return "Yapılacak";
}

QCString TranslatorTurkish::trTodoList()
{
  return "Yapılacaklar Listesi";
}

// "By the following items", with the names left to come after the colon. Naming them afterwards
// spares them the endings they would need inside a Turkish sentence.
QCString TranslatorTurkish::trReferencedBy()
{
  return "Şu öğeler tarafından başvurulmuştur:";
}

QCString TranslatorTurkish::trRemarks()
{
  return "Notlar";
}

QCString TranslatorTurkish::trAttention()
{
  return "Dikkat";
}

QCString TranslatorTurkish::trInclByDepGraph()
{
  return "Bu şema bu dosyayı doğrudan ya da dolaylı olarak içeren dosyaları gösterir:";
}

QCString TranslatorTurkish::trSince()
{
  return "Şu sürümden beri";
}

QCString TranslatorTurkish::trLegendTitle()
{
  return "Şekil Lejantı";
}

// Lower case, as a word for running text or a link; trLegendTitle() holds the capitalised heading.
QCString TranslatorTurkish::trLegend()
{
  return "lejant";
}

QCString TranslatorTurkish::trTest()
{
  return "Test";
}

QCString TranslatorTurkish::trTestList()
{
  return "Test Listesi";
}

QCString TranslatorTurkish::trDCOPMethods()
{
  return "DCOP Üye Fonksiyonlar";
}

QCString TranslatorTurkish::trProperties()
{
  return "Özellikler";
}

QCString TranslatorTurkish::trPropertyDocumentation()
{
  return "Özellik Dokümantasyonu";
}

QCString TranslatorTurkish::trPackageList()
{
  return "Paket Listesi";
}

QCString TranslatorTurkish::trPackageListDescription()
{
  return "Paketler ve kısa açıklamaları (varsa) aşağıdadır:";
}

QCString TranslatorTurkish::trPackages()
{
  return "Paketler";
}

QCString TranslatorTurkish::trDefineValue()
{
  return "Değer:";
}

QCString TranslatorTurkish::trBug()
{
  return "Hata";
}

QCString TranslatorTurkish::trBugList()
{
  return "Hata Listesi";
}

// The Windows code page for Turkish, returned as text. It has to stay paired with trRTFCharSet():
// if the two named different character sets, an RTF reader could show the Turkish letters wrongly.
QCString TranslatorTurkish::trRTFansicp()
{
  return "1254";
}

// The RTF font character set for Turkish, the counterpart of the code page given by trRTFansicp().
QCString TranslatorTurkish::trRTFCharSet()
{
  return "162";
}

QCString TranslatorTurkish::trRTFGeneralIndex()
{
  return "İndeks";
}

QCString TranslatorTurkish::trReferences()
{
  return "Başvurular";
}

QCString TranslatorTurkish::trRTFTableOfContents()
{
  return "İçindekiler";
}

QCString TranslatorTurkish::trDeprecatedList()
{
  return "Kullanımdan Kalkanlar Listesi";
}

QCString TranslatorTurkish::trEvents()
{
  return "Olaylar";
}

QCString TranslatorTurkish::trEventDocumentation()
{
  return "Olay Dokümantasyonu";
}

QCString TranslatorTurkish::trPackageTypes()
{
  return "Paket Tipleri";
}

QCString TranslatorTurkish::trPackageMembers()
{
  return "Paket Fonksiyonları";
}

QCString TranslatorTurkish::trStaticPackageMembers()
{
  return "Statik Paket Fonksiyonları";
}

QCString TranslatorTurkish::trPackageAttribs()
{
  return "Paket Özellikleri(attribute)";
}

QCString TranslatorTurkish::trStaticPackageAttribs()
{
  return "Statik Paket Özellikleri(attribute)";
}

QCString TranslatorTurkish::trAll()
{
  return "Tümü";
}

QCString TranslatorTurkish::trCallGraph()
{
  return "Bu fonksiyon için çağırılma şeması:";
}

QCString TranslatorTurkish::trSearchForIndex()
{
  return "Aranacak:";
}

QCString TranslatorTurkish::trSearchResultsTitle()
{
  return "Arama sonuçları";
}

QCString TranslatorTurkish::trSearchMatches()
{
  return "Eşleşmeler:";
}

QCString TranslatorTurkish::trDirIndex()
{
  return "Dizin Hiyerarşisi";
}

QCString TranslatorTurkish::trDirDocumentation()
{
  return "Dizin Dokümantasyonu";
}

QCString TranslatorTurkish::trDirectories()
{
  return "Dizinler";
}

QCString TranslatorTurkish::trDirDescription()
{
  return "Bu dizin hiyerarşisi tamamen olmasa da yaklaşık olarak alfabetik sıraya konulmuştur:";
}

// The compiler joins the two literals into one, so the space at the end of the first is what
// separates the two sentences.
QCString TranslatorTurkish::trOverloadText()
{
  return "Bu, kolaylık sağlamak için sunulmuş aşırı yüklenmiş (overload) bir üye fonksiyondur. "
         "Yukarıdaki fonksiyondan yalnızca aldığı argüman(lar) bakımından farklıdır.";
}

QCString TranslatorTurkish::trCallerGraph()
{
  return "Bu fonksiyon için çağırılma şeması:";
}

QCString TranslatorTurkish::trEnumerationValueDocumentation()
{
  return "Enümeratör Dokümantasyonu";
}

// Names functions and subroutines together, as Fortran has both. The Fortran phrases have methods
// of their own, so the caller picks them; the C wording, by contrast, is picked inside the shared
// methods by a configuration test.
QCString TranslatorTurkish::trMemberFunctionDocumentationFortran()
{
  return "Üye Fonksiyon/Altyordam Dokümantasyonu";
}

QCString TranslatorTurkish::trCompoundListFortran()
{
  return "Veri Tipleri Listesi";
}

// The same text that trCompoundMembers() and trPublicAttribs() give when the output is tuned for
// C.
QCString TranslatorTurkish::trCompoundMembersFortran()
{
  return "Veri Alanları";
}

QCString TranslatorTurkish::trCompoundListDescriptionFortran()
{
  return "Kısa tanımlarıyla veri tipleri:";
}

QCString TranslatorTurkish::trCompoundIndexFortran()
{
  return "Veri Tipi İndeksi";
}

QCString TranslatorTurkish::trTypeDocumentation()
{
  return "Veri Tipi Dokümantasyonu";
}

QCString TranslatorTurkish::trSubprograms()
{
  return "Fonksiyonlar/Altyordamlar";
}

QCString TranslatorTurkish::trSubprogramDocumentation()
{
  return "Fonksiyon/Altyordam Dokümantasyonu";
}

QCString TranslatorTurkish::trDataTypes()
{
  return "Veri Tipleri";
}

QCString TranslatorTurkish::trModulesList()
{
  return "Modül Listesi";
}

QCString TranslatorTurkish::trModulesMembers()
{
  return "Modül Üyeleri";
}

QCString TranslatorTurkish::trModulesIndex()
{
  return "Modül İndeksi";
}

QCString TranslatorTurkish::trTypeConstraints()
{
  return "Tip Kısıtlamaları";
}

QCString TranslatorTurkish::trLoading()
{
  return "Yükleniyor...";
}

// Says "top level" instead of translating "global namespace", so it does not contain the word
// "Namespace" used by the other headings.
QCString TranslatorTurkish::trGlobalNamespace()
{
  return "En Üst Seviye";
}

QCString TranslatorTurkish::trSearching()
{
  return "Aranıyor...";
}

QCString TranslatorTurkish::trNoMatches()
{
  return "Eşleşme Yok";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorTurkish::trClass(bool first_capital, bool singular)
{
  // Both spellings of the stem are passed, so no letter has to be upper-cased here. That matters
  // for words such as "Üye", whose first letter is two bytes in UTF-8 and cannot be converted as a
  // single char. The last two arguments are the singular and plural endings; the singular one is
  // empty because the stem is already complete.
  return nounForm(first_capital, singular, "Sınıf", "sınıf", "", "lar");
}

// The plural ending follows vowel harmony: "lar" after a last vowel of a, ı, o or u, and "ler"
// after e, i, ö or ü. "Dosya" ends in a, giving "Dosyalar"; "Dizin" in trDir() has i, giving
// "Dizinler". A changed stem needs its ending checked again.
QCString TranslatorTurkish::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Dosya", "dosya", "", "lar");
}

// The apostrophe is part of the ending, so the plural reads "Namespace'ler", matching
// trNamespaces().
QCString TranslatorTurkish::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "'ler");
}

QCString TranslatorTurkish::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grup", "grup", "", "lar");
}

QCString TranslatorTurkish::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Sayfa", "sayfa", "", "lar");
}

QCString TranslatorTurkish::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Üye", "üye", "", "ler");
}

// The ending agrees with the last word of the phrase, "değişken", and not with "Global", which is
// why it is "ler". Just the first word differs in case between the two spellings.
QCString TranslatorTurkish::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global değişken", "global değişken", "", "ler");
}

QCString TranslatorTurkish::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Yazar", "yazar", "", "lar");
}

QCString TranslatorTurkish::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Dizin", "dizin", "", "ler");
}

// Takes "ler" because ü is a front vowel; "Grup" in trGroup(), with its u, takes "lar".
QCString TranslatorTurkish::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modül", "modül", "", "ler");
}

QCString TranslatorTurkish::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tip", "tip", "", "ler");
}

QCString TranslatorTurkish::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Alt program", "alt program", "", "lar");
}

// ---- kind phrases -----------------------------------------------------------------

static QCString titleOf(const char *clName, const char *kind, bool isTemplate)
{
  // No spaces are added around kind, so the caller's word must bring its own leading space. With
  // "Foo", " Sınıf" and isTemplate true, the steps give "Foo", "Foo Sınıf", "Foo Sınıf Şablon" and
  // finally "Foo Sınıf Şablon Referans". The order matters, as each piece qualifies the one before
  // it.
  QCString result(clName);
  result += kind;
  if (isTemplate) result += " Şablon";
  result += " Referans";
  return result;
}

// The plural suffix goes inside the word for file: dosya, dosyalar.
static QCString generatedFrom(const char *kind, bool single)
{
  // The word for "files from" is built from three parts: "dosya" + "" + "dan" gives "dosyadan" for
  // a single file, and "dosya" + "lar" + "dan" gives "dosyalardan" for several. The ending "dan"
  // suits both, since each form ends in the vowel a. The parentheses are needed because + binds
  // tighter than the conditional operator. Unlike titleOf(), this adds the spaces around kind
  // itself.
  return QCString("Bu ") + kind + " için dokümantasyon aşağıdaki dosya" + (single ? "" : "lar") +
         "dan üretilmiştir:";
}

QCString TranslatorTurkish::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  // Each word starts with a space because titleOf() appends it directly to the name. The position
  // decides which kind a word stands for, and the four tables of this section list the kinds in
  // the same order, so a word moved in one table would label the wrong kind of compound.
  static const char *const words[7] = {
      " Sınıf",    " Yapı(Struct)", " Birleşim(Union)", " Arayüz(Interface)",
      " Protokol", " Kategori",     " İstisna"};
  return titleOf(clName, compoundKindWord(compType, words), isTemplate);
}

QCString TranslatorTurkish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  // The first two places differ in meaning from trCompoundReference(): a class is shown as a
  // module and a struct as a type. The remaining places keep the same kinds, with the interface
  // losing its English gloss.
  static const char *const words[7] = {" Modül",    " Tip",      " Birleşim(Union)", " Arayüz",
                                       " Protokol", " Kategori", " İstisna"};
  return titleOf(clName, compoundKindWord(compType, words), isTemplate);
}

QCString TranslatorTurkish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Lower case and without a leading space, unlike the table in trCompoundReference(), because
  // generatedFrom() puts the word in the middle of a sentence. For "sınıf" with single false the
  // result is "Bu sınıf için dokümantasyon aşağıdaki dosyalardan üretilmiştir:".
  static const char *const words[7] = {
      "sınıf",    "yapı(struct)", "birleşim(union)", "arayüz(interface)",
      "protokol", "kategori",     "istisna"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorTurkish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // The Fortran counterpart, with module and type in the places of class and struct, as in
  // trCompoundReferenceFortran().
  static const char *const words[7] = {"modül",    "tip",      "birleşim(union)", "arayüz",
                                       "protokol", "kategori", "istisna"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorTurkish::trWriteList(int numEntries)
{
  // Takes just a count, so no entry's name can be in the result: it holds places that still have
  // to be filled. The joining word "ve" ("and") is passed with its spaces on both sides.
  return markerList(numEntries, " ve ");
}

// The introduction is plural ("from these classes") whatever the count, since numEntries goes on
// to trWriteList() and does not alter the sentence. Putting the names after the colon means they
// need no case endings. The five methods that follow are built in the same way.
QCString TranslatorTurkish::trInheritsList(int numEntries)
{
  return "Şu sınıflardan türemiştir : " + trWriteList(numEntries) + ".";
}

QCString TranslatorTurkish::trInheritedByList(int numEntries)
{
  return "Şu sınıfların atasıdır : " + trWriteList(numEntries) + ".";
}

QCString TranslatorTurkish::trReimplementedFromList(int numEntries)
{
  return "Şu üyeleri yeniden tanımlar : " + trWriteList(numEntries) + ".";
}

QCString TranslatorTurkish::trReimplementedInList(int numEntries)
{
  return "Şu üyeler tarafından yeniden tanımlanmıştır : " + trWriteList(numEntries) + ".";
}

// "Gerçekler" (implements) is used here and in trImplementedInList(), while the two reimplemented
// phrases speak of redefining. The pairs have to stay distinct, as they describe different
// relations.
QCString TranslatorTurkish::trImplementedFromList(int numEntries)
{
  return "Şu üyeleri gerçekler: " + trWriteList(numEntries) + ".";
}

QCString TranslatorTurkish::trImplementedInList(int numEntries)
{
  return "Şu üyelerce gerçeklenir: " + trWriteList(numEntries) + ".";
}

// ---- phrases around names ---------------------------------------------------------

QCString TranslatorTurkish::trPackage(const char *name)
{
  // The literal is wrapped in QCString because C++ cannot add two plain char pointers; one operand
  // must be a string object. The methods below wrap the name for the same reason.
  return QCString("Paket ") + name;
}

QCString TranslatorTurkish::trClassDiagram(const char *clName)
{
  // "İçin" is a separate word, so the name can be used unchanged. A Turkish case ending would have
  // to vary with the last vowel of each name. For "Foo" the result is "Foo için kalıtım şeması:".
  return QCString(clName) + " için kalıtım şeması:";
}

QCString TranslatorTurkish::trCollaborationDiagram(const char *clName)
{
  return QCString(clName) + " için işbirliği (collaboration) şeması:";
}

QCString TranslatorTurkish::trInclDepGraph(const char *fName)
{
  return QCString(fName) + " için içerme bağımlılık grafiği:";
}

QCString TranslatorTurkish::trFileReference(const char *fileName)
{
  return QCString(fileName) + " Dosya Referansı";
}

QCString TranslatorTurkish::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Namespace Referansı";
}

QCString TranslatorTurkish::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Modül Referansı";
}

QCString TranslatorTurkish::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Dizin Referansı";
}

// The argument is a non-const reference, yet the method merely reads it: the addition yields a new
// string and leaves the caller's file name as it was.
QCString TranslatorTurkish::trSourceFile(QCString &filename)
{
  return filename + " Kaynak Dosyası";
}

QCString TranslatorTurkish::trDirRelation(const char *name)
{
  return QCString(name) + " İlişkisi";
}

QCString TranslatorTurkish::trDirDependency(const char *name)
{
  return QCString(name) + " için dizin bağımlılık grafiği";
}

// The ending for "in" sits on "dizinindeki" ("in the directory"), not on the name, so any
// directory name can be placed in front unchanged. trIncludesFileIn() relies on the same wording.
QCString TranslatorTurkish::trFileIn(const char *name)
{
  return QCString(name) + " dizinindeki dosya";
}

QCString TranslatorTurkish::trIncludesFileIn(const char *name)
{
  return QCString(name) + " dizinindeki dosyayı kapsıyor";
}

// ---- generation notes -------------------------------------------------------------

// " için " stands even without a project name; only " tarihinde " follows the name.
QCString TranslatorTurkish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result(projName);
  result += " için ";
  result += date;
  if (projName) result += " tarihinde ";
  // Ends in a colon and a space, so whatever names the generator can be written straight after it.
  result += " üreten: ";
  return result;
}

QCString TranslatorTurkish::trGeneratedAutomatically(const char *s)
{
  QCString result("Quorvex tarafından");
  if (s) result += QCString(s) + " için ";
  result += " kaynak koddan otomatik üretilmiştir.";
  return result;
}

// ---- documented-only phrases ------------------------------------------------------

static const char *documented(bool extractAll)
{
  // The qualifier brings its own trailing space and the empty case brings none, so a sentence
  // closes up properly either way. Callers must add it to a QCString, not to a bare literal,
  // because two char pointers cannot be added.
  return extractAll ? "" : "dokümante edilmiş ";
}

// With extractAll true the sentence starts "Bu liste tüm dosyaları"; with false it starts "Bu
// liste tüm dokümante edilmiş dosyaları". The rest is the same in both cases.
QCString TranslatorTurkish::trFileListDescription(bool extractAll)
{
  return QCString("Bu liste tüm ") + documented(extractAll) +
         "dosyaları kısa açıklamalarıyla göstermektedir:";
}

QCString TranslatorTurkish::trNamespaceListDescription(bool extractAll)
{
  return QCString("Tüm ") + documented(extractAll) +
         "namespace'lerin kısa tanımlarıyla listesi aşağıdadır:";
}

QCString TranslatorTurkish::trModulesListDescription(bool extractAll)
{
  return QCString("Bu liste tüm ") + documented(extractAll) + "modülleri kısa tanımlarıya içerir:";
}

// extractAll changes two places: the qualifier from documented() and the target of the links. When
// true, each member is said to link to its documentation; when false, to the namespaces it belongs
// to. The parentheses around the choice keep the additions before it from being taken as its
// condition.
QCString TranslatorTurkish::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Bu liste tüm ") + documented(extractAll) + "namespace üyelerini listeler ve " +
         (extractAll ? "her üye için üye dokümantasyonuna bağlar:"
                     : "ait olduğu namespace'lere bağlar:");
}

// Pairs the flag and the link target as trNamespaceMemberDescription() does: documentation when
// extractAll is true, the owning modules when it is false.
QCString TranslatorTurkish::trModulesMemberDescription(bool extractAll)
{
  return QCString("Bu liste tüm ") + documented(extractAll) + "modül üyelerini içerir ve " +
         (extractAll ? "her üyeyi modül dokümantasyonuna bağlar:"
                     : "ait oldukları modüllere bağlar:");
}

// The pairing is the other way round from the two methods above: extractAll true speaks of the
// data types the entries belong to, false of the documentation. trCompoundMembersDescription()
// pairs them in this way too.
QCString TranslatorTurkish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Bu liste tüm ") + documented(extractAll) + "veri tiplerini içerir ve " +
         (extractAll ? "ait oldukları veri tiplerine bağlar:"
                     : "her üyeyi veri yapısı dokümantasyonuna bağlar:");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorTurkish::trMemberDataDocumentation()
{
  // The option is read afresh at each call and nothing is cached, so the wording follows the
  // current configuration. With it set, the methods of this section speak of fields and data
  // structures, as C has no classes; otherwise they use the class wording.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Alan Dokümantasyonu";
  return "Üye Veri Dokümantasyonu";
}

QCString TranslatorTurkish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Yapıları";
  return "Sınıf Listesi";
}

// In C mode this equals trPublicAttribs(), because both then mean the fields of a structure. In
// the other mode the two differ: class members here, public attributes there.
QCString TranslatorTurkish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Alanları";
  return "Sınıf Üyeleri";
}

// In C mode the heading becomes "Globaller", since what a C file contributes is its globals.
QCString TranslatorTurkish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globaller";
  return "Dosya Üyeleri";
}

QCString TranslatorTurkish::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Kısa tanımlarıyla birlikte veri yapıları:";
  return "Kısa tanımlarıyla sınıflar, yapılar (struct), birleşimler(union) ve arayüzler:";
}

QCString TranslatorTurkish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Yapıları İndeksi";
  return "Sınıf İndeksi";
}

QCString TranslatorTurkish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Yapıları Dokümantasyonu";
  return "Sınıf Dokümantasyonu";
}

// Returns the same pair of texts as trClasses(); changing one without the other would give two
// names to one thing.
QCString TranslatorTurkish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Yapıları";
  return "Sınıflar";
}

QCString TranslatorTurkish::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Alanları";
  return "Public Özellikler(attribute)";
}

QCString TranslatorTurkish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Veri Yapıları";
  return "Sınıflar";
}

// Assembled from the qualifier, what is listed, the joining " ve " and the link target. Two
// independent choices are made: the option decides what is listed, extractAll decides the
// qualifier and the ending. With the option off and extractAll false the result is "Bu liste tüm
// dokümante edilmiş dosya üyelerini içerir ve dokümantasyona bağlar:".
QCString TranslatorTurkish::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Bu liste tüm ") + documented(extractAll);
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "fonksiyonları, değişkenleri, makroları, enümerasyonları ve typedef'leri içerir";
  else
    result += "dosya üyelerini içerir";
  // Added apart from the two branches above, with a space on each side, because neither the listed
  // items nor the endings carry one at the join.
  result += " ve ";
  result += extractAll ? "ait olduğu dosyalar bağlar:" : "dokümantasyona bağlar:";
  return result;
}

// Unlike trFileMembersDescription(), the option here affects the ending as well as the list, so
// there are four possible sentences. With the option off and extractAll true the result is "Bu
// liste tüm sınıf üyelerini içerir ve ait olduğu sınıfa bağlar:".
QCString TranslatorTurkish::trCompoundMembersDescription(bool extractAll)
{
  QCString result = QCString("Bu liste tüm ") + documented(extractAll);
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "yapı(struct) ve birleşim(union) yapılarını içerir";
  else
    result += "sınıf üyelerini içerir";
  result += " ve ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // extractAll picks the link target, documentation or owner, and forC then picks the noun for it.
  // Both dimensions have to be kept in step with the text chosen for the list above.
  if (!extractAll)
    result += forC ? "her alanı yapı(struct)/birleşim(union) dokümantasyonuna bağlar:"
                   : "her üye için sınıf dokümantasyonuna bağlar:";
  else
    result +=
        forC ? "ait olduğu yapı(struct)/birleşime(union) bağlar:" : "ait olduğu sınıfa bağlar:";
  return result;
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorTurkish::trLegendDocs()
{
  // The sample and the explanations depend on each other. Inherited has a public, a protected and
  // a private base, a template instance and a Used member, one for each arrow colour explained;
  // Truncated serves the red box. Undocumented has an ordinary comment instead of a documentation
  // comment, so that it gets the grey frame. Backslashes are doubled so that the text itself
  // contains the code and endcode commands. The configured image format is inserted as the file
  // extension, so "png" yields graph_legend.png, and the closing quote must follow it directly.
  return QCString("Bu dosya quorvex tarafından üretilen grafiklerin nasıl anlaşılacağını "
                  "açıklar.<p>\n"
                  "Aşağıdaki örneğe bakalım:\n"
                  "\\code\n"
                  "/*! Grafik kesildiği için görünmeyen sınıf */\n"
                  "class Invisible { };\n\n"
                  "/*! Kesilmiş sınıf, kalıtım ilişkisi gizlenmiştir */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Quorvex yorumlarıyla dokümante edilmemiş sınıf */\n"
                  "class Undocumented { };\n\n"
                  "/*! Public kalıtımla türetilen sınıf */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Bir şablon sınıf */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Korumalı kalıtımla türetilen sınıf */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Özel kalıtımla türetilen sınıf */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Inherited sınıfının kullandığı sınıf */\n"
                  "class Used { };\n\n"
                  "/*! Birkaç sınıftan türeyen üst sınıf */\n"
                  "class Inherited : public PublicBase,\n"
                  "                  protected ProtectedBase,\n"
                  "                  private PrivateBase,\n"
                  "                  public Undocumented,\n"
                  "                  public Templ<int>\n"
                  "{\n"
                  "  private:\n"
                  "    Used *m_usedClass;\n"
                  "};\n"
                  "\\endcode\n"
                  "Bu kod aşağıdaki şemayı oluşturur:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Yukarıdaki şemadaki kutuların anlamı şöyledir:\n"
         "<ul>\n"
         "<li>Dolu gri kutu, şemanın ait olduğu yapı ya da sınıfı gösterir.\n"
         "<li>Siyah çerçeveli kutu dokümante edilmiş bir yapı ya da sınıfı gösterir.\n"
         "<li>Gri çerçeveli kutu dokümante edilmemiş bir yapı ya da sınıfı gösterir.\n"
         "<li>Kırmızı çerçeveli kutu, tüm kalıtım ya da içerme ilişkileri gösterilmemiş, "
         "dokümante edilmiş bir yapı ya da sınıfı gösterir. %A şema belirtilen sınırlara "
         "sığmazsa kesilir.\n"
         "</ul>\n"
         "Okların anlamı şöyledir:\n"
         "<ul>\n"
         "<li>Koyu mavi ok, iki sınıf arasındaki public kalıtım ilişkisini gösterir.\n"
         "<li>Koyu yeşil ok korumalı kalıtımı gösterir.\n"
         "<li>Koyu kırmızı ok özel kalıtımı gösterir.\n"
         "<li>Mor kesikli ok, bir sınıfın başka bir sınıf tarafından içerildiğini ya da "
         "kullanıldığını gösterir. Ok, gösterilen sınıfa ya da yapıya erişilen değişken(ler) ile "
         "etiketlenir.\n"
         "<li>Sarı kesikli ok, bir şablon örneği ile onun üretildiği şablon sınıf arasındaki "
         "ilişkiyi gösterir. Ok, örneğin şablon parametreleriyle etiketlenir.\n"
         "</ul>\n";
}

// ---- date ---------------------------------------------------------------------------

QCString TranslatorTurkish::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  // The days start at Monday and the months at January. dayName() and monthName() pick from these
  // tables, so the order of the entries must stay as those helpers expect.
  static const char *const days[] = {"Pzt", "Sal", "Çar", "Per", "Cma", "Cmt", "Pzr"};
  static const char *const months[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                       "Tem", "Ağu", "Eyl", "Ekm", "Kas", "Ara"};
  QCString sdate;
  // The order is weekday, month, day, year, and the day is not padded: 5 prints as "5".
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  // Without includeTime the hour, minutes and seconds are never looked at, and the result ends
  // with the year.
  if (includeTime)
  {
    QCString stime;
    // The format opens with a space, which separates the time from the year when it is appended.
    // The precision .2 pads to two digits, so 9, 5 and 7 give " 09:05:07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- search -------------------------------------------------------------------------

QCString TranslatorTurkish::trSearchResults(int numDocuments)
{
  // Zero and one get sentences of their own, as "best matches first" would make no sense for them.
  // Any other number falls through to the last return.
  if (numDocuments == 0) return "Üzgünüm, sorgunuzla eşleşen doküman bulunamadı.";
  if (numDocuments == 1) return "Sorgunuzla eşleşen <b>1</b> doküman bulundu.";
  // The count is not inserted here: the marker $num stays in the returned text and must be kept
  // intact when the sentence is edited. The bold tags make this HTML rather than plain text.
  return "Sorgunuzla eşleşen <b>$num</b> doküman bulundu. Önce en iyi eşleşmeler gösteriliyor.";
}
