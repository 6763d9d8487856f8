/*
 * Describes the expected output of TranslatorIndonesian and registers it with addProfile during
 * static initialisation. Its phrases use ASCII letters only, so although the charset is not UTF-8
 * the profile sets asciiOnly and gives no legacyProbe. The golden rows then check plurals, lists,
 * dates and the sentences that depend on the kind of compound.
 */
#include "languages/translator_id.h"
#include "profile.h"

namespace
{

LanguageProfile indonesian()
{
  LanguageProfile p;
  p.className = "TranslatorIndonesian";
  p.create = [] { return new TranslatorIndonesian; };
  p.declared = declaredOperations<TranslatorIndonesian>;
  p.keys = {{"indonesian", true}};
  p.idLanguage = "indonesian";
  // The expected string has no newline at its end, unlike the babel lines of the other profiles.
  p.latex = "\\usepackage[bahasa]{babel}";
  p.charset = "iso-8859-1";
  // Both RTF values are the same as in English, so their two operations appear in english.
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.0";
  // The start of the inherited range and the release above form the same pair as in the French
  // profile.
  p.fallback = operationsFrom("trDetailLevel");
  p.english = {"trModulesList", "trBug", "trRTFansicp", "trRTFCharSet"}; // "Bug" is the loanword
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Full names, Monday first. Weekday 1 and month 1 give "Senin 6 Januari 2014", with the day not
  // padded, while the time is: 9, 5 and 7 become 09:05:07.
  p.days = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
  p.months = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
              "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
  // The comma is kept even with two items: "@0, dan @1".
  p.finalSeparator = ", dan ";
  // ASCII characters have the same bytes in iso-8859-1 and UTF-8, so no phrase here could reveal a
  // missing conversion.
  p.asciiOnly = true;
  // Plurals are made by doubling the word, so trClass(false, false) is "kelas-kelas"; the first
  // flag asks for a capital and the second for the singular.
  p.golden = {
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Referensi Kelas  Template Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, false), "Referensi Kelas Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, true),
                 "Referensi Template Modul Foo"),
      QVX_GOLDEN(trClass(true, true), "Kelas"),
      QVX_GOLDEN(trClass(true, false), "Kelas-kelas"),
      QVX_GOLDEN(trClass(false, true), "kelas"),
      QVX_GOLDEN(trClass(false, false), "kelas-kelas"),
      QVX_GOLDEN(trGlobal(true, false), "Definisi-definisi global"),
      QVX_GOLDEN(trAuthor(false, false), "penulis"),
      QVX_GOLDEN(trWriteList(2), "@0, dan @1"),
      QVX_GOLDEN(trInheritsList(2), "Mewarisi @0, dan @1."),
      QVX_GOLDEN(trDateTime(2014, 1, 6, 1, 9, 5, 7, false), "Senin 6 Januari 2014"),
      QVX_GOLDEN(trDateTime(2014, 1, 6, 1, 9, 5, 7, true), "Senin 6 Januari 2014 09:05:07"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Dibangkitkan pada tanggal D oleh"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Dibangkitkan secara otomatis oleh Quorvex dari kode sumber."),
      QVX_GOLDEN(trSearchResults(0), "Maaf, tidak ada dokumen yang cocok."),
      QVX_GOLDEN(trSearchResults(1), "Ditemukan <b>1</b> dokumen yang cocok."),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, true),
                 "Dokumentasi untuk module ini dibangkitkan dari file berikut:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "Dokumentasi untuk kelas ini dibangkitkan dari file-file berikut:"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definisi pada baris @0 dalam file @1."),
      {"trSourceFile(foo.c)",
       [](Translator &t)
       {
         // A named variable is needed to pass an lvalue. The expected text has no space between
         // the colon and the file name.
         QCString file("foo.c");
         return t.trSourceFile(file);
       },
       "Kode Sumber:foo.c"},
  };
  return p;
}

const bool registered = addProfile(indonesian());

} // namespace
