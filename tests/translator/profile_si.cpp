/*
 * Builds the expectations for the Slovene translator and registers them during static
 * initialisation. The record pairs a factory for the class with what its phrases must give:
 * identity strings, character set, lists of operations with special treatment, and exact result
 * texts. The parameterised suite reads it back through profiles() and runs its checks against it.
 * Days and months stay unset, so the dates must equal the English ones.
 */
#include "languages/translator_si.h"
#include "profile.h"

namespace
{

LanguageProfile slovene()
{
  LanguageProfile p;
  p.className = "TranslatorSlovene";
  p.create = [] { return new TranslatorSlovene; };
  p.declared = declaredOperations<TranslatorSlovene>;
  p.keys = {{"slovene", true}};
  p.idLanguage = "slovene";
  p.latex = "\\usepackage[slovene]{babel}\n\\usepackage[T1]{fontenc}\n";
  p.charset = "windows-1250";
  p.rtfAnsiCp = "1250";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.4.6";
  // Operations in this set must be absent from declared() and must return the English text; the
  // class has to declare all the others.
  p.fallback = operationsFrom("trCallerGraph");
  // trRTFCharSet is listed because "0" is also what the English class returns, while "1250"
  // differs and keeps trRTFansicp out.
  p.english = {"trRTFCharSet", "trTest", "trGlobal"};
  p.allowedEmpty = {"trCompoundReference"}; // a Service or Singleton with a null name
  p.cVariant = {"trClasses"};
  // With 2 in this set, $num must be absent from trSearchResults(2), yet present for -1, 3, 5 and
  // 22.
  p.searchCountsWithoutNum = {2}; // the dual names its count
  p.finalSeparator = " in ";
  // The phrase needs a letter outside ASCII: đ takes one byte in windows-1250 and two in UTF-8, so
  // the stored bytes tell the encodings apart.
  p.legacyProbe = QVX_GOLDEN(trInheritedByList(1), "Naslijeđena u @0.");
  p.golden = {
      QVX_GOLDEN(trWriteList(3), "@0, @1 in @2"),
      QVX_GOLDEN(trWriteList(2), "@0 in @1"),
      QVX_GOLDEN(trGroup(true, false), "Skupinas"),
      QVX_GOLDEN(trSearchResults(2),
                 "Našel sem <b>2</b> dokumenta, ki ustrezata vašemu povpraševanju."),
      QVX_GOLDEN(trSearchResults(1),
                 "Našel sem <b>1</b> dokument, ki ustreza vašemu povpraševanju."),
      QVX_GOLDEN(trDir(true, true), "Imenik"),
      QVX_GOLDEN(trDir(true, false), "Imeniki"),
      QVX_GOLDEN(trDir(false, true), "imenik"),
      QVX_GOLDEN(trDir(false, false), "imeniki"),
      QVX_GOLDEN(trFile(false, true), "datoteka"),
      QVX_GOLDEN(trFile(false, false), "datoteke"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr), "zgenerirano z Quorvex-om iz izvorne kode."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generirano D generator: "),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Union, true), " Množica Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Union, false), " Množica Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Foo"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "Opis razreda je zgrajen na podlagi naslednjih datotek :"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Opis razreda je zgrajen na podlagi naslednje  datoteke :"),
      QVX_GOLDEN(trInclDepGraph("a.h"),
                 "Graf prikazuje seznam datotek, ki jih datoteka \"a.h\" direktno ali indirektno "
                 "vključuje. Pravokotniki ponazarjajo datoteke, puščice predstavljajo relacije "
                 "med njimi. Črn pravokotnik ponazarja datoteko a.h. Puščica A->B ponazarja "
                 "usmerjeno relacijo \"A vključuje B\"."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definirano v @0 vrstici datoteke @1."),
      {"trSourceFile(m.c)",
       [](Translator &t)
       {
         QCString file("m.c");
         return t.trSourceFile(file);
       },
       "m.c izvorna koda"},
  };
  return p;
}

const bool registered = addProfile(slovene());

} // namespace
