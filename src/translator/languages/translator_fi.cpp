#include "translator_fi.h"

#include "config.h"

QCString TranslatorFinnish::idLanguage()
{
  return "finnish";
}

QCString TranslatorFinnish::latexLanguageSupportCommand()
{
  return "\\usepackage[finnish]{babel}\n";
}

QCString TranslatorFinnish::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorFinnish::trRelatedFunctions()
{
  return "Liittyvät funktiot";
}

QCString TranslatorFinnish::trRelatedSubscript()
{
  return "(Huomaa, että nämä eivät ole jäsenfunktioita.)";
}

QCString TranslatorFinnish::trDetailedDescription()
{
  return "Yksityiskohtainen kuvaus";
}

QCString TranslatorFinnish::trMemberTypedefDocumentation()
{
  return "Jäsentyyppimäärittelyiden dokumentaatio";
}

QCString TranslatorFinnish::trMemberEnumerationDocumentation()
{
  return "Jäsenluetteloiden dokumentaatio";
}

QCString TranslatorFinnish::trMemberFunctionDocumentation()
{
  return "Jäsenfunktioiden dokumentaatio";
}

QCString TranslatorFinnish::trMore()
{
  return "Lisää...";
}

QCString TranslatorFinnish::trListOfAllMembers()
{
  return "Lista kaikista jäsenistä";
}

QCString TranslatorFinnish::trMemberList()
{
  return "Jäsenlista";
}

QCString TranslatorFinnish::trThisIsTheListOfAllMembers()
{
  return "Tämä on lista kaikista jäsenistä luokassa ";
}

QCString TranslatorFinnish::trIncludingInheritedMembers()
{
  return ", sisältäen kaikki perityt jäsenet.";
}

QCString TranslatorFinnish::trEnumName()
{
  return "luettelotyypin nimi";
}

QCString TranslatorFinnish::trEnumValue()
{
  return "luettelotyypin arvo";
}

QCString TranslatorFinnish::trDefinedIn()
{
  return "määritelty";
}

QCString TranslatorFinnish::trModules()
{
  return "Moduulit";
}

QCString TranslatorFinnish::trClassHierarchy()
{
  return "Luokkahierarkia";
}

QCString TranslatorFinnish::trFileList()
{
  return "Tiedostolista";
}

QCString TranslatorFinnish::trRelatedPages()
{
  return "Liittyvät sivut";
}

QCString TranslatorFinnish::trExamples()
{
  return "Esimerkit";
}

QCString TranslatorFinnish::trSearch()
{
  return "Etsi";
}

QCString TranslatorFinnish::trClassHierarchyDescription()
{
  return "Tämä periytymislista on lajiteltu aakkosjärjestykseen likimäärin, mutta ei täysin:";
}

QCString TranslatorFinnish::trExamplesDescription()
{
  return "Tässä on lista kaikista esimerkeistä:";
}

QCString TranslatorFinnish::trRelatedPagesDescription()
{
  return "Tässä on lista kaikista liittyvistä dokumentaatiosivuista:";
}

QCString TranslatorFinnish::trModulesDescription()
{
  return "Tässä on lista kaikista moduuleista:";
}

QCString TranslatorFinnish::trDocumentation()
{
  return "Dokumentaatio";
}

QCString TranslatorFinnish::trModuleIndex()
{
  return "Moduuliluettelo";
}

QCString TranslatorFinnish::trHierarchicalIndex()
{
  return "Hierarkinen luettelo";
}

QCString TranslatorFinnish::trFileIndex()
{
  return "Tiedostoluettelo";
}

QCString TranslatorFinnish::trModuleDocumentation()
{
  return "Moduulien dokumentaatio";
}

QCString TranslatorFinnish::trFileDocumentation()
{
  return "Tiedostojen dokumentaatio";
}

QCString TranslatorFinnish::trExampleDocumentation()
{
  return "Esimerkkien dokumentaatio";
}

QCString TranslatorFinnish::trPageDocumentation()
{
  return "Sivujen dokumentaatio";
}

QCString TranslatorFinnish::trReferenceManual()
{
  return "Käsikirja";
}

QCString TranslatorFinnish::trDefines()
{
  return "Makrot";
}

QCString TranslatorFinnish::trFuncProtos()
{
  return "Funktioiden prototyypit";
}

QCString TranslatorFinnish::trTypedefs()
{
  return "Tyyppimäärittelyt";
}

QCString TranslatorFinnish::trEnumerations()
{
  return "Luettelotyypit";
}

QCString TranslatorFinnish::trFunctions()
{
  return "Funktiot";
}

QCString TranslatorFinnish::trVariables()
{
  return "Muuttujat";
}

QCString TranslatorFinnish::trEnumerationValues()
{
  return "Luettelotyyppien arvot";
}

QCString TranslatorFinnish::trDefineDocumentation()
{
  return "Makromäärittelyiden dokumentaatio";
}

QCString TranslatorFinnish::trFunctionPrototypeDocumentation()
{
  return "Funktioiden prototyyppien dokumentaatio";
}

QCString TranslatorFinnish::trTypedefDocumentation()
{
  return "Tyyppimäärittelyiden dokumentaatio";
}

QCString TranslatorFinnish::trEnumerationTypeDocumentation()
{
  return "Luettelotyyppien dokumentaatio";
}

QCString TranslatorFinnish::trFunctionDocumentation()
{
  return "Funktioiden dokumentaatio";
}

QCString TranslatorFinnish::trVariableDocumentation()
{
  return "Muuttujien dokumentaatio";
}

QCString TranslatorFinnish::trWrittenBy()
{
  return "kirjoittanut";
}

QCString TranslatorFinnish::trForInternalUseOnly()
{
  return "Vain sisäiseen käyttöön.";
}

QCString TranslatorFinnish::trWarning()
{
  return "Varoitus";
}

QCString TranslatorFinnish::trVersion()
{
  return "Versio";
}

QCString TranslatorFinnish::trDate()
{
  return "Päiväys";
}

QCString TranslatorFinnish::trReturns()
{
  return "Palauttaa";
}

QCString TranslatorFinnish::trSeeAlso()
{
  return "Katso myös";
}

QCString TranslatorFinnish::trParameters()
{
  return "Parametrit";
}

QCString TranslatorFinnish::trExceptions()
{
  return "Poikkeukset";
}

QCString TranslatorFinnish::trGeneratedBy()
{
  return "Luonut";
}

QCString TranslatorFinnish::trNamespaceList()
{
  return "Nimiavaruuslista";
}

QCString TranslatorFinnish::trFriends()
{
  return "Ystävät";
}

QCString TranslatorFinnish::trRelatedFunctionDocumentation()
{
  return "Ystävien ja liittyvien funktioiden dokumentaatio";
}

QCString TranslatorFinnish::trPublicMembers()
{
  return "Julkiset jäsenfunktiot";
}

QCString TranslatorFinnish::trPublicSlots()
{
  return "Julkiset vastaanottimet";
}

QCString TranslatorFinnish::trSignals()
{
  return "Signaalit";
}

QCString TranslatorFinnish::trStaticPublicMembers()
{
  return "Staattiset julkiset jäsenfunktiot";
}

QCString TranslatorFinnish::trProtectedMembers()
{
  return "Suojatut jäsenfunktiot";
}

QCString TranslatorFinnish::trProtectedSlots()
{
  return "Suojatut vastaanottimet";
}

QCString TranslatorFinnish::trStaticProtectedMembers()
{
  return "Staattiset suojatut jäsenfunktiot";
}

QCString TranslatorFinnish::trPrivateMembers()
{
  return "Yksityiset jäsenfunktiot";
}

QCString TranslatorFinnish::trPrivateSlots()
{
  return "Yksityiset vastaanottimet";
}

QCString TranslatorFinnish::trStaticPrivateMembers()
{
  return "Staattiset yksityiset jäsenfunktiot";
}

QCString TranslatorFinnish::trNamespaceMembers()
{
  return "Nimiavaruuden jäsenet";
}

QCString TranslatorFinnish::trNamespaceIndex()
{
  return "Nimiavaruuksien luettelo";
}

QCString TranslatorFinnish::trNamespaceDocumentation()
{
  return "Nimiavaruuden dokumentaatio";
}

QCString TranslatorFinnish::trNamespaces()
{
  return "Nimiavaruudet";
}

QCString TranslatorFinnish::trAlphabeticalList()
{
  return "Aakkosellinen lista";
}

QCString TranslatorFinnish::trReturnValues()
{
  return "Paluuarvot";
}

QCString TranslatorFinnish::trMainPage()
{
  return "Pääsivu";
}

QCString TranslatorFinnish::trPageAbbreviation()
{
  return "s.";
}

QCString TranslatorFinnish::trDefinedAtLineInSourceFile()
{
  return "Määrittely tiedoston @1 rivillä @0.";
}

QCString TranslatorFinnish::trDefinedInSourceFile()
{
  return "Määrittely tiedostossa @0.";
}

QCString TranslatorFinnish::trDeprecated()
{
  return "Vanhentunut";
}

QCString TranslatorFinnish::trConstructorDocumentation()
{
  return "Rakentajien ja purkajien dokumentaatio";
}

QCString TranslatorFinnish::trGotoSourceCode()
{
  return "Siirry tämän tiedoston lähdekoodiin.";
}

QCString TranslatorFinnish::trGotoDocumentation()
{
  return "Siirry tämän tiedoston dokumentaatioon.";
}

QCString TranslatorFinnish::trPrecondition()
{
  return "Esiehto";
}

QCString TranslatorFinnish::trPostcondition()
{
  return "Jälkiehto";
}

QCString TranslatorFinnish::trInvariant()
{
  return "Invariantti";
}

QCString TranslatorFinnish::trInitialValue()
{
  return "Alkuarvo:";
}

QCString TranslatorFinnish::trCode()
{
  return "koodi";
}

QCString TranslatorFinnish::trGraphicalHierarchy()
{
  return "Graafinen luokkahierarkia";
}

QCString TranslatorFinnish::trGotoGraphicalHierarchy()
{
  return "Siirry graafiseen luokkahierarkiaan";
}

QCString TranslatorFinnish::trGotoTextualHierarchy()
{
  return "Siirry tekstimuotoiseen luokkahierarkiaan";
}

QCString TranslatorFinnish::trPageIndex()
{
  return "Sivuluettelo";
}

QCString TranslatorFinnish::trNote()
{
  return "Huomautus";
}

QCString TranslatorFinnish::trPublicTypes()
{
  return "Julkiset tyypit";
}

QCString TranslatorFinnish::trStaticPublicAttribs()
{
  return "Staattiset julkiset attribuutit";
}

QCString TranslatorFinnish::trProtectedTypes()
{
  return "Suojatut tyypit";
}

QCString TranslatorFinnish::trProtectedAttribs()
{
  return "Suojatut attribuutit";
}

QCString TranslatorFinnish::trStaticProtectedAttribs()
{
  return "Staattiset suojatut attribuutit";
}

QCString TranslatorFinnish::trPrivateTypes()
{
  return "Yksityiset tyypit";
}

QCString TranslatorFinnish::trPrivateAttribs()
{
  return "Yksityiset attribuutit";
}

QCString TranslatorFinnish::trStaticPrivateAttribs()
{
  return "Staattiset yksityiset attribuutit";
}

QCString TranslatorFinnish::trTodo()
{
  return "Tehtävä";
}

QCString TranslatorFinnish::trTodoList()
{
  return "Tehtävälista";
}

QCString TranslatorFinnish::trReferencedBy()
{
  return "Viitattu";
}

QCString TranslatorFinnish::trRemarks()
{
  return "Huomioita";
}

QCString TranslatorFinnish::trAttention()
{
  return "Huomio";
}

QCString TranslatorFinnish::trInclByDepGraph()
{
  return "Tämä kaavio näyttää, mitkä tiedostot sisällyttävät tämän tiedoston suoraan tai "
         "epäsuorasti:";
}

QCString TranslatorFinnish::trSince()
{
  return "Alkaen";
}

QCString TranslatorFinnish::trLegendTitle()
{
  return "Kaavion selite";
}

QCString TranslatorFinnish::trLegend()
{
  return "selite";
}

QCString TranslatorFinnish::trTest()
{
  return "Testi";
}

QCString TranslatorFinnish::trTestList()
{
  return "Testilista";
}

QCString TranslatorFinnish::trDCOPMethods()
{
  return "DCOP-jäsenfunktiot";
}

QCString TranslatorFinnish::trProperties()
{
  return "Ominaisuudet";
}

QCString TranslatorFinnish::trPropertyDocumentation()
{
  return "Ominaisuuksien dokumentaatio";
}

QCString TranslatorFinnish::trPackageList()
{
  return "Pakettilista";
}

QCString TranslatorFinnish::trPackageListDescription()
{
  return "Tässä ovat paketit lyhyiden selitysten kanssa (jos saatavilla):";
}

QCString TranslatorFinnish::trPackages()
{
  return "Paketit";
}

QCString TranslatorFinnish::trDefineValue()
{
  return "Arvo:";
}

QCString TranslatorFinnish::trBug()
{
  return "Virhe";
}

QCString TranslatorFinnish::trBugList()
{
  return "Virhelista";
}

QCString TranslatorFinnish::trRTFansicp()
{
  return "1252";
}

QCString TranslatorFinnish::trRTFCharSet()
{
  return "0";
}

QCString TranslatorFinnish::trRTFGeneralIndex()
{
  return "Hakemisto";
}

QCString TranslatorFinnish::trReferences()
{
  return "Viittaukset";
}

QCString TranslatorFinnish::trRTFTableOfContents()
{
  return "Sisällysluettelo";
}

QCString TranslatorFinnish::trDeprecatedList()
{
  return "Vanhentuneiden lista";
}

QCString TranslatorFinnish::trEvents()
{
  return "Tapahtumat";
}

QCString TranslatorFinnish::trEventDocumentation()
{
  return "Tapahtumien dokumentaatio";
}

QCString TranslatorFinnish::trPackageTypes()
{
  return "Paketin tyypit";
}

QCString TranslatorFinnish::trPackageMembers()
{
  return "Paketin funktiot";
}

QCString TranslatorFinnish::trStaticPackageMembers()
{
  return "Paketin staattiset funktiot";
}

QCString TranslatorFinnish::trPackageAttribs()
{
  return "Paketin attribuutit";
}

QCString TranslatorFinnish::trStaticPackageAttribs()
{
  return "Paketin staattiset attribuutit";
}

QCString TranslatorFinnish::trAll()
{
  return "Kaikki";
}

QCString TranslatorFinnish::trCallGraph()
{
  return "Tässä on kutsukaavio tälle funktiolle:";
}

QCString TranslatorFinnish::trSearchForIndex()
{
  return "Etsi";
}

QCString TranslatorFinnish::trSearchResultsTitle()
{
  return "Hakutulokset";
}

QCString TranslatorFinnish::trSearchMatches()
{
  return "Osumat:";
}

QCString TranslatorFinnish::trDirIndex()
{
  return "Hakemistohierarkia";
}

QCString TranslatorFinnish::trDirDocumentation()
{
  return "Hakemistojen dokumentaatio";
}

QCString TranslatorFinnish::trDirectories()
{
  return "Hakemistot";
}

QCString TranslatorFinnish::trDirDescription()
{
  return "Tämä hakemistohierarkia on lajiteltu aakkosjärjestykseen likimäärin, mutta ei täysin:";
}

QCString TranslatorFinnish::trOverloadText()
{
  return "Tämä on ylikuormitettu jäsenfunktio, joka on tarjottu käytön helpottamiseksi. Se eroaa "
         "yllä olevasta funktiosta vain hyväksymiltään parametreilta.";
}

QCString TranslatorFinnish::trCallerGraph()
{
  return "Tässä on kutsujakaavio tälle funktiolle:";
}

QCString TranslatorFinnish::trEnumerationValueDocumentation()
{
  return "Luettelotyypin arvojen dokumentaatio";
}

QCString TranslatorFinnish::trMemberFunctionDocumentationFortran()
{
  return "Jäsenfunktioiden/aliohjelmien dokumentaatio";
}

QCString TranslatorFinnish::trCompoundListFortran()
{
  return "Tietotyyppilista";
}

QCString TranslatorFinnish::trCompoundMembersFortran()
{
  return "Kentät";
}

QCString TranslatorFinnish::trCompoundListDescriptionFortran()
{
  return "Tässä ovat tietotyypit lyhyiden selitysten kanssa:";
}

QCString TranslatorFinnish::trCompoundIndexFortran()
{
  return "Tietotyyppien luettelo";
}

QCString TranslatorFinnish::trTypeDocumentation()
{
  return "Tietotyyppien dokumentaatio";
}

QCString TranslatorFinnish::trSubprograms()
{
  return "Funktiot/aliohjelmat";
}

QCString TranslatorFinnish::trSubprogramDocumentation()
{
  return "Funktioiden/aliohjelmien dokumentaatio";
}

QCString TranslatorFinnish::trDataTypes()
{
  return "Tietotyypit";
}

QCString TranslatorFinnish::trModulesList()
{
  return "Moduulilista";
}

QCString TranslatorFinnish::trModulesMembers()
{
  return "Moduulin jäsenet";
}

QCString TranslatorFinnish::trModulesIndex()
{
  return "Moduulien luettelo";
}

QCString TranslatorFinnish::trTypeConstraints()
{
  return "Tyyppirajoitteet";
}

// ---- C-variant phrases ------------------------------------------------------------

QCString TranslatorFinnish::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Kenttien dokumentaatio";
  return "Jäsendatan dokumentaatio";
}

QCString TranslatorFinnish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueet";
  return "Luokkalista";
}

QCString TranslatorFinnish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueiden kentät";
  return "Luokkien jäsenet";
}

QCString TranslatorFinnish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globaalit";
  return "Tiedostojen jäsenet";
}

QCString TranslatorFinnish::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Tässä ovat tietueet lyhyen selitteen kanssa:";
  return "Tässä ovat luokat, tietueet, yhdisteet ja rajapinnat lyhyen selitteen kanssa:";
}

QCString TranslatorFinnish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueluettelo";
  return "Luokkaluettelo";
}

QCString TranslatorFinnish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueiden dokumentaatio";
  return "Luokkien dokumentaatio";
}

QCString TranslatorFinnish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueet";
  return "Luokat";
}

QCString TranslatorFinnish::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueen kentät";
  return "Julkiset attribuutit";
}

QCString TranslatorFinnish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Tietueet";
  return "Luokat";
}

// ---- noun forms -------------------------------------------------------------------

// Some Finnish plurals change the stem, so they are whole words rather than a suffix.
static QCString wholeWords(bool first_capital, bool singular, const char *capital,
                           const char *lower, const char *capitalPlural, const char *lowerPlural)
{
  if (singular) return first_capital ? capital : lower;
  return first_capital ? capitalPlural : lowerPlural;
}

QCString TranslatorFinnish::trClass(bool first_capital, bool singular)
{
  return wholeWords(first_capital, singular, "Luokka", "luokka", "Luokat", "luokat");
}

QCString TranslatorFinnish::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tiedosto", "tiedosto", "", "t");
}

QCString TranslatorFinnish::trNamespace(bool first_capital, bool singular)
{
  return wholeWords(first_capital, singular, "Nimiavaruus", "nimiavaruus", "Nimiavaruudet",
                    "nimiavaruudet");
}

QCString TranslatorFinnish::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Ryhmä", "ryhmä", "", "t");
}

QCString TranslatorFinnish::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Sivu", "sivu", "", "t");
}

QCString TranslatorFinnish::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Jäsen", "jäsen", "", "et");
}

QCString TranslatorFinnish::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Globaali", "globaali", "", "t");
}

QCString TranslatorFinnish::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tekijä", "tekijä", "", "t");
}

QCString TranslatorFinnish::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Hakemisto", "hakemisto", "", "t");
}

QCString TranslatorFinnish::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Moduuli", "moduuli", "", "t");
}

QCString TranslatorFinnish::trType(bool first_capital, bool singular)
{
  return wholeWords(first_capital, singular, "Tyyppi", "tyyppi", "Tyypit", "tyypit");
}

QCString TranslatorFinnish::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Aliohjelma", "aliohjelma", "", "t");
}

// ---- completeness phrases ---------------------------------------------------------

static QCString listOfAll(bool extractAll)
{
  return extractAll ? "Tässä on lista kaikista " : "Tässä on lista kaikista dokumentoiduista ";
}

QCString TranslatorFinnish::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "tiedostoista lyhyen selitteen kanssa:";
}

QCString TranslatorFinnish::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "nimiavaruuksista lyhyen selitteen kanssa:";
}

QCString TranslatorFinnish::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll) + "moduuleista lyhyiden selitysten kanssa:";
}

QCString TranslatorFinnish::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "tietuiden ja yhdisteiden kentistä"
                                                    : "luokkien jäsenistä";
  result += " linkitettyinä ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result +=
        forC ? "tietueisiin/yhdisteisiin, joihin ne kuuluvat:" : "luokkiin, joihin ne kuuluvat";
  else
    result += forC ? "jokaisen kentän tietueen/yhdisteen dokumentaatioon:"
                   : "jokaisen jäsenen luokkadokumentaatioon:";
  return result;
}

QCString TranslatorFinnish::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "funktioista, muuttujista, määrittelyistä, luettelotyypeistä ja "
                  "tyyppimäärittelyistä"
                : "tiedoston jäsenistä";
  result += " linkitettyinä ";
  result += extractAll ? "tiedostoihin, joihin ne kuuluvat:" : "dokumentaatioon:";
  return result;
}

QCString TranslatorFinnish::trNamespaceMemberDescription(bool extractAll)
{
  return listOfAll(extractAll) + "nimiavaruuden jäsenistä linkitettynä " +
         (extractAll ? "nimiavaruuden dokumentaatioon johon ne kuuluvat:"
                     : "nimiavaruuksiin joihin ne kuuluvat:");
}

QCString TranslatorFinnish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return listOfAll(extractAll) + "tietotyyppien jäsenistä" + ", sekä linkit " +
         (extractAll ? "tietotyyppeihin, joihin ne kuuluvat:"
                     : "tietueen dokumentaatioon jokaiselle jäsenelle");
}

QCString TranslatorFinnish::trModulesMemberDescription(bool extractAll)
{
  return QCString("Tässä on lista moduulin kaikista ") + (extractAll ? "" : "dokumentoiduista ") +
         "jäsenistä, sekä linkit " +
         (extractAll ? "moduulin dokumentaatioon jokaiselle jäsenelle:"
                     : "moduuleihin, joihin ne kuuluvat:");
}

// ---- kind phrases -----------------------------------------------------------------

// kind word, template word and "referenssi" make one compound word
static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  QCString result = QCString(clName) + compoundKindWord(compType, words);
  if (isTemplate) result += "malli";
  result += "referenssi";
  return result;
}

QCString TranslatorFinnish::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  static const char *const words[7] = {" luokka",     " tietue",    " yhdiste", " rajapinta",
                                       " protokolla", " kategoria", " poikkeus"};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorFinnish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  static const char *const words[7] = {" moduuli",    " tyyppi",    " yhdiste", " rajapinta",
                                       " protokolla", " kategoria", " poikkeus"};
  return compoundReference(clName, compType, isTemplate, words);
}

// the kind words stand in the allative: "for this class"
QCString TranslatorFinnish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"luokalle",     "tietueelle",    "yhdisteelle",
                                       "rajapinnalle", "protokollalle", "kategorialle",
                                       "poikkeukselle"};
  return QCString("Dokumentaatio tälle ") + compoundKindWord(compType, words) +
         (single ? " luotiin seuraavasta tiedostosta:" : " luotiin seuraavista tiedostoista:");
}

QCString TranslatorFinnish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"moduulille",   "tyypille",      "yhdisteelle",
                                       "rajapinnalle", "protokollalle", "kategorialle",
                                       "poikkeukselle"};
  return QCString("Dokumentaatio tälle ") + compoundKindWord(compType, words) + " luotiin " +
         (single ? "seuraavasta tiedostosta:" : "seuraavista tiedostoista:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorFinnish::trWriteList(int numEntries)
{
  return markerList(numEntries, " ja ");
}

// The word for class takes its case from the count: singular for one entry or none.
static const char *byCount(int numEntries, const char *singular, const char *plural)
{
  return numEntries > 1 ? plural : singular;
}

QCString TranslatorFinnish::trInheritsList(int numEntries)
{
  return QCString("Periytyy ") + byCount(numEntries, "luokasta ", "luokista ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorFinnish::trInheritedByList(int numEntries)
{
  return QCString("Periytetään ") + byCount(numEntries, "luokassa ", "luokissa ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorFinnish::trReimplementedFromList(int numEntries)
{
  return QCString("Uudelleentoteuttaa ") + byCount(numEntries, "luokan  ", "luokat ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorFinnish::trReimplementedInList(int numEntries)
{
  return QCString("Uudelleentoteutetaan ") + byCount(numEntries, "luokassa ", "luokissa ") +
         trWriteList(numEntries) + ".";
}

QCString TranslatorFinnish::trImplementedFromList(int numEntries)
{
  return "Toteuttaa luokan " + trWriteList(numEntries) + ".";
}

QCString TranslatorFinnish::trImplementedInList(int numEntries)
{
  return "Toteutettu luokassa " + trWriteList(numEntries) + ".";
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorFinnish::trGeneratedAutomatically(const char *s)
{
  return QCString("Automaattisesti luotu Quorvexilla lähdekoodista projektille ") + s;
}

// the project comes before the date, and nothing follows the date
QCString TranslatorFinnish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("Generoinut ");
  if (projName) result += QCString("projektille ") + projName + " ";
  result += QCString(date) + " ";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorFinnish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Valitettavasti yksikään dokumentti ei vastannut hakuasi.";
  if (numDocuments == 1) return "Löytyi <b>1</b> dokumentti, joka vastasi hakuasi.";
  return "Löytyi <b>$num</b> dokumenttia, jotka vastasivat hakuasi. Parhaat tulokset "
         "näytetään ensin.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorFinnish::trLegendDocs()
{
  return QCString("Tämä sivu selittää, kuinka quorvexin luomia kaavioita tulkitaan.<p>\n"
                  "Tarkastellaan seuraavaa esimerkkiä:\n"
                  "\\code\n"
                  "/*! Näkymätön luokka katkaisun vuoksi */\n"
                  "class Nakymaton { };\n\n"
                  "/*! Katkaistu luokka, periytymissuhde on piilotettu */\n"
                  "class Katkaistu : public Nakymaton { };\n\n"
                  "/* Luokkaa ei ole dokumentoitu quorvex-kommentein */\n"
                  "class Dokumentoimaton { };\n\n"
                  "/*! Luokka, joka periytetään julkisesti */\n"
                  "class JulkinenKanta : public Katkaistu { };\n\n"
                  "/*! Malliluokka */\n"
                  "template<class T> class Malli { };\n\n"
                  "/*! Luokka, joka periytetään suojatusti */\n"
                  "class SuojeltuKanta { };\n\n"
                  "/*! Luokka, joka periytetään yksityisesti */\n"
                  "class YksityisKanta { };\n\n"
                  "/*! Luokka, jota periytetty luokka käyttää */\n"
                  "class Kaytetty { };\n\n"
                  "/*! Yliluokka, joka periytyy useista muista luokista */\n"
                  "class Periytetty : public JulkinenKanta\n"
                  "                 : protected SuojeltuKanta\n"
                  "                 : private YksityisKanta\n"
                  "                 : public Dokumentoimaton\n"
                  "                 : public Malli<int>\n"
                  "{\n"
                  "  private:\n"
                  "    Kaytetty *m_kaytettyLuokka;\n"
                  "}\n"
                  "\\endcode\n"
                  "Tästä tulee seuraavanlainen kaavio:"
                  "<center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Yllä olevan kaavion laatikoilla on seuraavat merkitykset\n"
         ":\n"
         "<ul>\n"
         "<li>Täytetty harmaa laatikko esittää tietuetta tai luokkaa, jolle kaavio on luotu.\n"
         "<li>Mustareunainen laatikko merkitsee dokumentoitua tietuetta tai luokkaa.\n"
         "<li>Harmaareunainen laatikko merkitsee dokumentoimatonta tietuetta tai luokkaa.\n"
         "<li>Punareunainen laatikko merkitsee dokumentoitua tietuetta tai luokkaa, jonka "
         "kaikkia periytymis- tai sisältymissuhteita ei näytetä. Kaavio katkaistaan, jos se ei "
         "mahdu annettuihin rajoihin.\n"
         "</ul>\n"
         "Nuolilla on seuraavat merkitykset:\n"
         "<ul>\n"
         "<li>Tummansinistä nuolta käytetään osoittamaan julkista periytymissuhdetta kahden "
         "luokan välillä.\n"
         "<li>Tummanvihreää nuolta käytetään suojatussa periytymisessä.\n"
         "<li>Tummanpunaista nuolta käytetään yksityisessä periytymisessä.\n"
         "<li>Purppuraista katkoviivanuolta käytetään, jos luokka sisältyy toiseen luokkaan tai "
         "toinen luokka käyttää sitä. Nuoli on nimetty muuttujalla tai muuttujilla, joiden "
         "kautta osoitettuun luokkaan tai tietueeseen päästään.\n"
         "<li>Keltainen katkoviivanuoli merkitsee suhdetta mallin instanssin ja sen "
         "malliluokan välillä, josta se on luotu. Nuoli on nimetty instanssin "
         "malliparametreilla.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorFinnish::trClassDiagram(const char *clName)
{
  return QCString("Luokan ") + clName + " luokkakaavio";
}

QCString TranslatorFinnish::trFileReference(const char *fileName)
{
  return QCString(fileName) + " tiedostoreferenssi";
}

QCString TranslatorFinnish::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " nimiavaruusreferenssi";
}

QCString TranslatorFinnish::trCollaborationDiagram(const char *clName)
{
  return QCString("Yhteistyökaavio luokalle ") + clName + ":";
}

QCString TranslatorFinnish::trInclDepGraph(const char *fName)
{
  return QCString("Sisällytysriippuvuuskaavio tiedostolle ") + fName + ":";
}

QCString TranslatorFinnish::trPackage(const char *name)
{
  return QCString("Paketti ") + name;
}

QCString TranslatorFinnish::trSourceFile(QCString &filename)
{
  return filename + " lähdekooditiedosto";
}

QCString TranslatorFinnish::trDirReference(const char *dirName)
{
  return QCString(dirName) + " hakemistoreferenssi";
}

QCString TranslatorFinnish::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " moduulin referenssi";
}
