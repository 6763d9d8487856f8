#include "translator_id.h"

#include "config.h"

QCString TranslatorIndonesian::idLanguage()
{
  return "indonesian";
}

QCString TranslatorIndonesian::latexLanguageSupportCommand()
{
  return "\\usepackage[bahasa]{babel}";
}

QCString TranslatorIndonesian::idLanguageCharset()
{
  return "iso-8859-1";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorIndonesian::trRelatedFunctions()
{
  return "Fungsi-fungsi Terkait";
}

QCString TranslatorIndonesian::trRelatedSubscript()
{
  return "(Perhatikan bahwa fungsi-fungsi tersebut bukan fungsi anggota.)";
}

QCString TranslatorIndonesian::trDetailedDescription()
{
  return "Keterangan Lengkap";
}

QCString TranslatorIndonesian::trMemberTypedefDocumentation()
{
  return "Dokumentasi Anggota: Tipe";
}

QCString TranslatorIndonesian::trMemberEnumerationDocumentation()
{
  return "Dokumentasi Anggota: Enumerasi";
}

QCString TranslatorIndonesian::trMemberFunctionDocumentation()
{
  return "Dokumentasi Anggota: Fungsi";
}

QCString TranslatorIndonesian::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentasi Variabel";
  return "Dokumentasi Anggota: Data";
}

QCString TranslatorIndonesian::trMore()
{
  return "Selengkapnya...";
}

QCString TranslatorIndonesian::trListOfAllMembers()
{
  return "Daftar semua anggota";
}

QCString TranslatorIndonesian::trMemberList()
{
  return "Daftar Anggota";
}

QCString TranslatorIndonesian::trThisIsTheListOfAllMembers()
{
  return "Berikut ini daftar lengkap anggota untuk ";
}

QCString TranslatorIndonesian::trIncludingInheritedMembers()
{
  return ", termasuk semua anggota yang diwariskan.";
}

QCString TranslatorIndonesian::trEnumName()
{
  return "nama enumerasi";
}

QCString TranslatorIndonesian::trEnumValue()
{
  return "nilai enumerasi";
}

QCString TranslatorIndonesian::trDefinedIn()
{
  return "didefinisikan di";
}

QCString TranslatorIndonesian::trModules()
{
  return "Modul";
}

QCString TranslatorIndonesian::trClassHierarchy()
{
  return "Hirarki Kelas";
}

QCString TranslatorIndonesian::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Struktur Data";
  return "Daftar Kelas";
}

QCString TranslatorIndonesian::trFileList()
{
  return "Daftar File";
}

QCString TranslatorIndonesian::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Variabel Data";
  return "Daftar Anggota Kelas";
}

QCString TranslatorIndonesian::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Daftar Definisi Global";
  return "Daftar Anggota File";
}

QCString TranslatorIndonesian::trRelatedPages()
{
  return "Halaman Terkait";
}

QCString TranslatorIndonesian::trExamples()
{
  return "Contoh";
}

QCString TranslatorIndonesian::trSearch()
{
  return "Cari";
}

QCString TranslatorIndonesian::trClassHierarchyDescription()
{
  return "Daftar pewarisan ini diurutkan secara kasar, tetapi tidak sepenuhnya, menurut abjad:";
}

QCString TranslatorIndonesian::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Berikut ini daftar struktur data, dengan penjelasan singkat:";
  return "Berikut ini daftar kelas, struct, union, dan interface, dengan penjelasan singkat:";
}

QCString TranslatorIndonesian::trExamplesDescription()
{
  return "Berikut ini daftar semua contoh:";
}

QCString TranslatorIndonesian::trRelatedPagesDescription()
{
  return "Berikut ini daftar semua halaman dokumentasi yang terkait:";
}

QCString TranslatorIndonesian::trModulesDescription()
{
  return "Berikut ini daftar semua modul:";
}

QCString TranslatorIndonesian::trDocumentation()
{
  return "Dokumentasi";
}

QCString TranslatorIndonesian::trModuleIndex()
{
  return "Indeks Modul";
}

QCString TranslatorIndonesian::trHierarchicalIndex()
{
  return "Indeks Hirarki";
}

QCString TranslatorIndonesian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Indeks Struktur Data";
  return "Indeks Kelas";
}

QCString TranslatorIndonesian::trFileIndex()
{
  return "Indeks File";
}

QCString TranslatorIndonesian::trModuleDocumentation()
{
  return "Dokumentasi Modul";
}

QCString TranslatorIndonesian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Dokumentasi Struktur Data";
  return "Dokumentasi Kelas";
}

QCString TranslatorIndonesian::trFileDocumentation()
{
  return "Dokumentasi File";
}

QCString TranslatorIndonesian::trExampleDocumentation()
{
  return "Dokumentasi Contoh";
}

QCString TranslatorIndonesian::trPageDocumentation()
{
  return "Dokumentasi Halaman";
}

QCString TranslatorIndonesian::trReferenceManual()
{
  return "Dokumen Referensi";
}

QCString TranslatorIndonesian::trDefines()
{
  return "Makro";
}

QCString TranslatorIndonesian::trFuncProtos()
{
  return "Prototipe Fungsi";
}

QCString TranslatorIndonesian::trTypedefs()
{
  return "Definisi Tipe";
}

QCString TranslatorIndonesian::trEnumerations()
{
  return "Enumerasi";
}

QCString TranslatorIndonesian::trFunctions()
{
  return "Fungsi";
}

QCString TranslatorIndonesian::trVariables()
{
  return "Variabel";
}

QCString TranslatorIndonesian::trEnumerationValues()
{
  return "Nilai enumerasi";
}

QCString TranslatorIndonesian::trDefineDocumentation()
{
  return "Dokumentasi Definisi Makro";
}

QCString TranslatorIndonesian::trFunctionPrototypeDocumentation()
{
  return "Dokumentasi Prototipe Fungsi";
}

QCString TranslatorIndonesian::trTypedefDocumentation()
{
  return "Dokumentasi Definisi Tipe";
}

QCString TranslatorIndonesian::trEnumerationTypeDocumentation()
{
  return "Dokumentasi Tipe Enumerasi";
}

QCString TranslatorIndonesian::trFunctionDocumentation()
{
  return "Dokumentasi Fungsi";
}

QCString TranslatorIndonesian::trVariableDocumentation()
{
  return "Dokumentasi Variabel";
}

QCString TranslatorIndonesian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Struktur Data";
  return "Kelas";
}

QCString TranslatorIndonesian::trWrittenBy()
{
  return "ditulis oleh";
}

QCString TranslatorIndonesian::trForInternalUseOnly()
{
  return "Hanya untuk digunakan secara internal.";
}

QCString TranslatorIndonesian::trWarning()
{
  return "Peringatan";
}

QCString TranslatorIndonesian::trVersion()
{
  return "Versi";
}

QCString TranslatorIndonesian::trDate()
{
  return "Tanggal";
}

QCString TranslatorIndonesian::trReturns()
{
  return "Mengembalikan";
}

QCString TranslatorIndonesian::trSeeAlso()
{
  return "Lihat juga";
}

QCString TranslatorIndonesian::trParameters()
{
  return "Parameter";
}

QCString TranslatorIndonesian::trExceptions()
{
  return "Eksepsi";
}

QCString TranslatorIndonesian::trGeneratedBy()
{
  return "Dibangkitkan oleh";
}

QCString TranslatorIndonesian::trNamespaceList()
{
  return "Daftar Namespace";
}

QCString TranslatorIndonesian::trFriends()
{
  return "Friend";
}

QCString TranslatorIndonesian::trRelatedFunctionDocumentation()
{
  return "Dokumentasi Friend Dan Fungsi Terkait";
}

QCString TranslatorIndonesian::trPublicMembers()
{
  return "Fungsi Anggota Publik";
}

QCString TranslatorIndonesian::trPublicSlots()
{
  return "Slot Publik";
}

QCString TranslatorIndonesian::trSignals()
{
  return "Sinyal";
}

QCString TranslatorIndonesian::trStaticPublicMembers()
{
  return "Fungsi Anggota Publik Statis";
}

QCString TranslatorIndonesian::trProtectedMembers()
{
  return "Fungsi Anggota Terproteksi";
}

QCString TranslatorIndonesian::trProtectedSlots()
{
  return "Slot Terproteksi";
}

QCString TranslatorIndonesian::trStaticProtectedMembers()
{
  return "Fungsi Anggota Terproteksi Statis";
}

QCString TranslatorIndonesian::trPrivateMembers()
{
  return "Fungsi Anggota Privat";
}

QCString TranslatorIndonesian::trPrivateSlots()
{
  return "Slot Privat";
}

QCString TranslatorIndonesian::trStaticPrivateMembers()
{
  return "Fungsi Anggota Privat Statis";
}

QCString TranslatorIndonesian::trNamespaceMembers()
{
  return "Daftar Anggota Namespace";
}

QCString TranslatorIndonesian::trNamespaceIndex()
{
  return "Indeks Namespace";
}

QCString TranslatorIndonesian::trNamespaceDocumentation()
{
  return "Dokumentasi Namespace";
}

QCString TranslatorIndonesian::trNamespaces()
{
  return "Namespace";
}

QCString TranslatorIndonesian::trAlphabeticalList()
{
  return "Daftar Menurut Abjad";
}

QCString TranslatorIndonesian::trReturnValues()
{
  return "Nilai kembali";
}

QCString TranslatorIndonesian::trMainPage()
{
  return "Halaman Utama";
}

QCString TranslatorIndonesian::trPageAbbreviation()
{
  return "hal.";
}

QCString TranslatorIndonesian::trDefinedAtLineInSourceFile()
{
  return "Definisi pada baris @0 dalam file @1.";
}

QCString TranslatorIndonesian::trDefinedInSourceFile()
{
  return "Definisi dalam file @0.";
}

QCString TranslatorIndonesian::trDeprecated()
{
  return "Kadaluarsa";
}

QCString TranslatorIndonesian::trConstructorDocumentation()
{
  return "Dokumentasi Konstruktor & Destruktor";
}

QCString TranslatorIndonesian::trGotoSourceCode()
{
  return "Ke kode sumber file ini.";
}

QCString TranslatorIndonesian::trGotoDocumentation()
{
  return "Ke dokumentasi file ini.";
}

QCString TranslatorIndonesian::trPrecondition()
{
  return "Kondisi Awal";
}

QCString TranslatorIndonesian::trPostcondition()
{
  return "Kondisi Akhir";
}

QCString TranslatorIndonesian::trInvariant()
{
  return "Invarian";
}

QCString TranslatorIndonesian::trInitialValue()
{
  return "Nilai awal:";
}

QCString TranslatorIndonesian::trCode()
{
  return "kode";
}

QCString TranslatorIndonesian::trGraphicalHierarchy()
{
  return "Hirarki Kelas Secara Grafis";
}

QCString TranslatorIndonesian::trGotoGraphicalHierarchy()
{
  return "Ke bagan hirarki kelas";
}

QCString TranslatorIndonesian::trGotoTextualHierarchy()
{
  return "Ke hirarki kelas dalam teks";
}

QCString TranslatorIndonesian::trPageIndex()
{
  return "Indeks Halaman";
}

QCString TranslatorIndonesian::trNote()
{
  return "Catatan";
}

QCString TranslatorIndonesian::trPublicTypes()
{
  return "Tipe Publik";
}

QCString TranslatorIndonesian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Variabel Data";
  return "Atribut Publik";
}

QCString TranslatorIndonesian::trStaticPublicAttribs()
{
  return "Atribut Publik Statis";
}

QCString TranslatorIndonesian::trProtectedTypes()
{
  return "Tipe Terproteksi";
}

QCString TranslatorIndonesian::trProtectedAttribs()
{
  return "Atribut Terproteksi";
}

QCString TranslatorIndonesian::trStaticProtectedAttribs()
{
  return "Atribut Terproteksi Statis";
}

QCString TranslatorIndonesian::trPrivateTypes()
{
  return "Tipe Privat";
}

QCString TranslatorIndonesian::trPrivateAttribs()
{
  return "Atribut Privat";
}

QCString TranslatorIndonesian::trStaticPrivateAttribs()
{
  return "Atribut Privat Statis";
}

QCString TranslatorIndonesian::trTodo()
{
  return "Tugas";
}

QCString TranslatorIndonesian::trTodoList()
{
  return "Daftar Tugas";
}

QCString TranslatorIndonesian::trReferencedBy()
{
  return "Direferensikan oleh";
}

QCString TranslatorIndonesian::trRemarks()
{
  return "Keterangan";
}

QCString TranslatorIndonesian::trAttention()
{
  return "Perhatian";
}

QCString TranslatorIndonesian::trInclByDepGraph()
{
  return "Bagan ini menunjukkan file-file yang memuat atau menggunakan file ini baik secara "
         "langsung maupun tidak langsung:";
}

QCString TranslatorIndonesian::trSince()
{
  return "Sejak";
}

QCString TranslatorIndonesian::trLegendTitle()
{
  return "Keterangan Bagan";
}

QCString TranslatorIndonesian::trLegend()
{
  return "keterangan";
}

QCString TranslatorIndonesian::trTest()
{
  return "Uji";
}

QCString TranslatorIndonesian::trTestList()
{
  return "Daftar Uji";
}

QCString TranslatorIndonesian::trDCOPMethods()
{
  return "Fungsi Anggota DCOP";
}

QCString TranslatorIndonesian::trProperties()
{
  return "Properti";
}

QCString TranslatorIndonesian::trPropertyDocumentation()
{
  return "Dokumentasi Properti";
}

QCString TranslatorIndonesian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Struktur Data";
  return "Kelas";
}

QCString TranslatorIndonesian::trPackageList()
{
  return "Daftar Paket";
}

QCString TranslatorIndonesian::trPackageListDescription()
{
  return "Berikut ini daftar paket, dengan penjelasan singkat (jika tersedia):";
}

QCString TranslatorIndonesian::trPackages()
{
  return "Paket";
}

QCString TranslatorIndonesian::trDefineValue()
{
  return "Nilai:";
}

QCString TranslatorIndonesian::trBug()
{
  return "Bug";
}

QCString TranslatorIndonesian::trBugList()
{
  return "Daftar Bug";
}

QCString TranslatorIndonesian::trRTFansicp()
{
  return "1252";
}

QCString TranslatorIndonesian::trRTFCharSet()
{
  return "0";
}

QCString TranslatorIndonesian::trRTFGeneralIndex()
{
  return "Indeks";
}

QCString TranslatorIndonesian::trReferences()
{
  return "Referensi";
}

QCString TranslatorIndonesian::trRTFTableOfContents()
{
  return "Daftar Isi";
}

QCString TranslatorIndonesian::trDeprecatedList()
{
  return "Daftar Kadaluarsa";
}

QCString TranslatorIndonesian::trEvents()
{
  return "Event";
}

QCString TranslatorIndonesian::trEventDocumentation()
{
  return "Dokumentasi Event";
}

QCString TranslatorIndonesian::trPackageTypes()
{
  return "Tipe Paket";
}

QCString TranslatorIndonesian::trPackageMembers()
{
  return "Fungsi Paket";
}

QCString TranslatorIndonesian::trStaticPackageMembers()
{
  return "Fungsi Paket Statis";
}

QCString TranslatorIndonesian::trPackageAttribs()
{
  return "Atribut Paket";
}

QCString TranslatorIndonesian::trStaticPackageAttribs()
{
  return "Atribut Paket Statis";
}

QCString TranslatorIndonesian::trAll()
{
  return "Semua";
}

QCString TranslatorIndonesian::trCallGraph()
{
  return "Berikut ini bagan fungsi yang dipanggil oleh fungsi ini:";
}

QCString TranslatorIndonesian::trSearchForIndex()
{
  return "Cari";
}

QCString TranslatorIndonesian::trSearchResultsTitle()
{
  return "Hasil Pencarian";
}

QCString TranslatorIndonesian::trSearchMatches()
{
  return "Kecocokan:";
}

QCString TranslatorIndonesian::trDirIndex()
{
  return "Hirarki Direktori";
}

QCString TranslatorIndonesian::trDirDocumentation()
{
  return "Dokumentasi Direktori";
}

QCString TranslatorIndonesian::trDirectories()
{
  return "Daftar Direktori";
}

QCString TranslatorIndonesian::trDirDescription()
{
  return "Hirarki direktori ini diurutkan secara kasar, tetapi tidak sepenuhnya, menurut abjad:";
}

QCString TranslatorIndonesian::trOverloadText()
{
  return "Ini adalah fungsi anggota yang di-overload, disediakan untuk kemudahan. Perbedaannya "
         "dengan fungsi di atas hanya pada argumen-argumen yang diterima.";
}

QCString TranslatorIndonesian::trCallerGraph()
{
  return "Berikut ini bagan fungsi yang memanggil fungsi ini:";
}

QCString TranslatorIndonesian::trEnumerationValueDocumentation()
{
  return "Dokumentasi Nilai Enumerasi";
}

QCString TranslatorIndonesian::trMemberFunctionDocumentationFortran()
{
  return "Dokumentasi Anggota: Fungsi/Subrutin";
}

QCString TranslatorIndonesian::trCompoundListFortran()
{
  return "Daftar Tipe Data";
}

QCString TranslatorIndonesian::trCompoundMembersFortran()
{
  return "Variabel Data";
}

QCString TranslatorIndonesian::trCompoundListDescriptionFortran()
{
  return "Berikut ini daftar tipe data, dengan penjelasan singkat:";
}

QCString TranslatorIndonesian::trCompoundIndexFortran()
{
  return "Indeks Tipe Data";
}

QCString TranslatorIndonesian::trTypeDocumentation()
{
  return "Dokumentasi Tipe Data";
}

QCString TranslatorIndonesian::trSubprograms()
{
  return "Fungsi/Subrutin";
}

QCString TranslatorIndonesian::trSubprogramDocumentation()
{
  return "Dokumentasi Fungsi/Subrutin";
}

QCString TranslatorIndonesian::trDataTypes()
{
  return "Tipe Data";
}

QCString TranslatorIndonesian::trModulesList()
{
  return "Modules List";
}

QCString TranslatorIndonesian::trModulesMembers()
{
  return "Anggota Modul";
}

QCString TranslatorIndonesian::trModulesIndex()
{
  return "Indeks Modul";
}

QCString TranslatorIndonesian::trTypeConstraints()
{
  return "Batasan Tipe";
}

QCString TranslatorIndonesian::trLoading()
{
  return "Memuat...";
}

QCString TranslatorIndonesian::trGlobalNamespace()
{
  return "Namespace Global";
}

QCString TranslatorIndonesian::trSearching()
{
  return "Mencari...";
}

QCString TranslatorIndonesian::trNoMatches()
{
  return "Tidak ada yang cocok";
}

QCString TranslatorIndonesian::trCiteReferences()
{
  return "Daftar Pustaka";
}

QCString TranslatorIndonesian::trCopyright()
{
  return "Hak Cipta";
}

// ---- noun forms -------------------------------------------------------------------

// The plural repeats the word in lower case after a hyphen.
static QCString reduplicated(bool first_capital, bool singular, const char *capital,
                             const char *lower)
{
  QCString result(first_capital ? capital : lower);
  if (!singular) result += QCString("-") + lower;
  return result;
}

QCString TranslatorIndonesian::trClass(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Kelas", "kelas");
}

QCString TranslatorIndonesian::trFile(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "File", "file");
}

QCString TranslatorIndonesian::trNamespace(bool first_capital, bool)
{
  return first_capital ? "Namespace" : "namespace";
}

QCString TranslatorIndonesian::trGroup(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Kelompok", "kelompok");
}

QCString TranslatorIndonesian::trPage(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Halaman", "halaman");
}

QCString TranslatorIndonesian::trMember(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Anggota", "anggota");
}

QCString TranslatorIndonesian::trGlobal(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Definisi", "definisi") + " global";
}

QCString TranslatorIndonesian::trAuthor(bool first_capital, bool)
{
  return first_capital ? "Penulis" : "penulis";
}

QCString TranslatorIndonesian::trDir(bool first_capital, bool)
{
  return first_capital ? "Direktori" : "direktori";
}

QCString TranslatorIndonesian::trModule(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Modul", "modul");
}

QCString TranslatorIndonesian::trType(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Tipe", "tipe");
}

QCString TranslatorIndonesian::trSubprogram(bool first_capital, bool singular)
{
  return reduplicated(first_capital, singular, "Subprogram", "subprogram");
}

// ---- completeness phrases ---------------------------------------------------------

// "documented" follows the entities as a relative clause
static const char *documented(bool extractAll)
{
  return extractAll ? "" : " yang didokumentasikan";
}

QCString TranslatorIndonesian::trFileListDescription(bool extractAll)
{
  return QCString("Berikut ini daftar seluruh file") + documented(extractAll) +
         ", dengan penjelasan singkat:";
}

QCString TranslatorIndonesian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Berikut ini daftar namespace") + documented(extractAll) +
         ", dengan keterangan singkat:";
}

QCString TranslatorIndonesian::trModulesListDescription(bool extractAll)
{
  return QCString("Berikut daftar semua modul") + (extractAll ? "" : " terdokumentasi") +
         ", dengan penjelasan singkat:";
}

QCString TranslatorIndonesian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Berikut ini daftar anggota namespace") + documented(extractAll) +
         ", dengan tautan ke " +
         (extractAll ? "dokumentasi namespace untuk setiap anggota:" : "namespace yang memuatnya:");
}

QCString TranslatorIndonesian::trModulesMemberDescription(bool extractAll)
{
  return QCString("Berikut daftar semua anggota modul ") + (extractAll ? "" : "terdokumentasi ") +
         "dengan tautan ke " +
         (extractAll ? "dokumentasi modul untuk setiap anggota:" : "modul yang memuatnya:");
}

QCString TranslatorIndonesian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Berikut daftar semua anggota tipe data ") +
         (extractAll ? "" : "terdokumentasi ") + " dengan tautan ke " +
         (extractAll ? "tipe data yang memuatnya:"
                     : "dokumentasi struktur data untuk setiap anggota:");
}

QCString TranslatorIndonesian::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Berikut ini daftar seluruh ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "variabel anggota struct dan union" : "kelas";
  result += documented(extractAll);
  result += ", dengan tautan ke ";
  if (extractAll)
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struct/union yang memuatnya:"
                                                      : "kelas yang memuatnya:";
  else
    result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                  ? "dokumentasi struct/union untuk setiap variabel:"
                  : "dokumentasi kelas untuk setiap anggota:";
  return result;
}

QCString TranslatorIndonesian::trFileMembersDescription(bool extractAll)
{
  QCString result("Berikut ini daftar ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "fungsi, variabel, makro definisi, enumerasi, dan tipe"
                : "file";
  result += documented(extractAll);
  result += ", dengan tautan ke ";
  result += extractAll ? "file yang memuatnya:" : "dokumentasinya:";
  return result;
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorIndonesian::trCompoundReference(const char *clName, CompoundType compType,
                                                   bool isTemplate)
{
  static const char *const words[7] = {" Kelas ",    " Struct ",   " Union ",  " Interface ",
                                       " Protokol ", " Kategori ", " Eksepsi "};
  QCString result("Referensi");
  result += compoundKindWord(compType, words);
  if (isTemplate) result += " Template ";
  result += clName;
  return result;
}

QCString TranslatorIndonesian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                          bool isTemplate)
{
  static const char *const words[7] = {"Modul ",    "Tipe ",     "Union ",  "Antarmuka ",
                                       "Protokol ", "Kategori ", "Eksepsi "};
  QCString result("Referensi ");
  if (isTemplate) result += "Template ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

static QCString generatedFrom(const char *what, bool single)
{
  return QCString("Dokumentasi untuk ") + what + " ini dibangkitkan dari file" +
         (single ? "" : "-file") + " berikut:";
}

QCString TranslatorIndonesian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"kelas",    "struct",   "union",  "interface",
                                       "protokol", "kategori", "eksepsi"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorIndonesian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"module",   "type",     "union",    "interface",
                                       "protocol", "category", "exception"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorIndonesian::trWriteList(int numEntries)
{
  return markerList(numEntries, ", dan ");
}

QCString TranslatorIndonesian::trInheritsList(int numEntries)
{
  return "Mewarisi " + trWriteList(numEntries) + ".";
}

QCString TranslatorIndonesian::trInheritedByList(int numEntries)
{
  return "Diwariskan ke " + trWriteList(numEntries) + ".";
}

QCString TranslatorIndonesian::trReimplementedFromList(int numEntries)
{
  return "Di-reimplementasikan dari " + trWriteList(numEntries) + ".";
}

QCString TranslatorIndonesian::trReimplementedInList(int numEntries)
{
  return "Diimplementasikan ulang di " + trWriteList(numEntries) + ".";
}

QCString TranslatorIndonesian::trImplementedFromList(int numEntries)
{
  return "Mengimplementasikan " + trWriteList(numEntries) + ".";
}

QCString TranslatorIndonesian::trImplementedInList(int numEntries)
{
  return "Diimplementasikan di " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorIndonesian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                          int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Senin", "Selasa", "Rabu",  "Kamis",
                                     "Jumat", "Sabtu",  "Minggu"};
  static const char *const months[] = {"Januari",   "Februari", "Maret",    "April",
                                       "Mei",       "Juni",     "Juli",     "Agustus",
                                       "September", "Oktober",  "November", "Desember"};
  QCString sdate;
  sdate.sprintf("%s %d %s %d", dayName(days, dayOfWeek), day, monthName(months, month), year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorIndonesian::trGeneratedAutomatically(const char *s)
{
  QCString result("Dibangkitkan secara otomatis oleh Quorvex");
  if (s) result += QCString(" untuk ") + s;
  result += " dari kode sumber.";
  return result;
}

QCString TranslatorIndonesian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Dibangkitkan pada tanggal ") + date;
  if (projName) result += QCString(" untuk ") + projName;
  result += " oleh";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorIndonesian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Maaf, tidak ada dokumen yang cocok.";
  if (numDocuments == 1) return "Ditemukan <b>1</b> dokumen yang cocok.";
  return "Ditemukan <b>$num</b> documents yang cocok. "
         "Menampilkan hasil terbaik lebih awal.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorIndonesian::trLegendDocs()
{
  return QCString("Halaman ini menjelaskan cara membaca bagan-bagan yang dibangkitkan oleh "
                  "quorvex.<p>\n"
                  "Perhatikan contoh berikut:\n"
                  "\\code\n"
                  "/*! Invisible class because of truncation */\n"
                  "class Invisible { };\n\n"
                  "/*! Truncated class, inheritance relation is hidden */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Class not documented with quorvex comments */\n"
                  "class Undocumented { };\n\n"
                  "/*! Class that is inherited using public inheritance */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Class that is inherited using protected inheritance */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Class that is inherited using private inheritance */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Class that is used by the Inherited class */\n"
                  "class Used { };\n\n"
                  "/*! Super class that inherits a number of other classes */\n"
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
                  "Apabila tag \\c MAX_DOT_GRAPH_HEIGHT di file konfigurasi diset ke 240, "
                  "kode di atas akan menghasilkan bagan berikut:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Kotak-kotak pada bagan di atas mempunyai arti sebagai berikut:\n"
         "<ul>\n"
         "<li>%Kotak yang diisi warna hitam menyatakan struct atau kelas yang bagannya "
         "ditampilkan.\n"
         "<li>%Kotak dengan bingkai hitam menyatakan struct atau kelas yang terdokumentasi.\n"
         "<li>%Kotak dengan bingkai abu-abu menyatakan struct atau kelas yang tidak "
         "terdokumentasi.\n"
         "<li>%Kotak dengan bingkai merah menyatakan struct atau kelas yang terdokumentasi, "
         "tetapi tidak semua relasi pewarisan dan penggunaannya ditampilkan. %Bagan akan "
         "dipotong apabila tidak muat dalam batas-batas yang telah ditentukan.\n"
         "</ul>\n"
         "Arti dari tanda-tanda panah adalah sebagai berikut:\n"
         "<ul>\n"
         "<li>%Panah biru tua digunakan untuk menggambarkan relasi pewarisan publik "
         "antara dua kelas.\n"
         "<li>%Panah hijau tua digunakan untuk pewarisan terproteksi.\n"
         "<li>%Panah merah tua digunakan untuk pewarisan privat.\n"
         "<li>%Panah ungu putus-putus digunakan apabila sebuah kelas dimuat atau digunakan "
         "oleh kelas lain. Panah tersebut diberi label dengan nama variabel-variabel "
         "yang melaluinya kelas atau struct yang ditunjuk dapat diakses.\n"
         "<li>%Panah kuning putus-putus menyatakan relasi antara instans template dengan "
         "kelas template asalnya. Panah tersebut diberi label dengan parameter-parameter "
         "template dari instans tersebut.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorIndonesian::trClassDiagram(const char *clName)
{
  return QCString("Diagram hierarki kelas untuk ") + clName + ":";
}

QCString TranslatorIndonesian::trFileReference(const char *fileName)
{
  return QCString("Referensi File ") + fileName;
}

QCString TranslatorIndonesian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Referensi Namespace ") + namespaceName;
}

QCString TranslatorIndonesian::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagram kolaborasi untuk ") + clName + ":";
}

QCString TranslatorIndonesian::trInclDepGraph(const char *fName)
{
  return QCString("Bagan kebergantungan pemuatan untuk ") + fName + ":";
}

QCString TranslatorIndonesian::trPackage(const char *name)
{
  return QCString("Paket ") + name;
}

QCString TranslatorIndonesian::trSourceFile(QCString &filename)
{
  return "Kode Sumber:" + filename;
}

QCString TranslatorIndonesian::trDirReference(const char *dirName)
{
  return QCString("Referensi Direktori ") + dirName;
}

QCString TranslatorIndonesian::trModuleReference(const char *namespaceName)
{
  return QCString("Referensi Modul ") + namespaceName;
}

QCString TranslatorIndonesian::trDirRelation(const char *name)
{
  return QCString("Relasi ") + name;
}

QCString TranslatorIndonesian::trDirDependency(const char *name)
{
  return QCString("Bagan dependensi direktori untuk ") + name;
}

QCString TranslatorIndonesian::trFileIn(const char *name)
{
  return QCString("File dimuat dalam ") + name;
}

QCString TranslatorIndonesian::trIncludesFileIn(const char *name)
{
  return QCString("Memuat file dalam ") + name;
}

QCString TranslatorIndonesian::trDirDepGraph(const char *name)
{
  return QCString("Bagan dependensi directori untuk ") + name + ":";
}
