// Compiled from a copy in ISO-8859-2 (see QUORVEX_LEGACY_LANGUAGES in CMakeLists.txt).
#include "translator_hu.h"

#include "config.h"

QCString TranslatorHungarian::idLanguage()
{
  // Identifier rather than interface text: lower-case English, not the Hungarian word for the
  // language.
  return "hungarian";
}

QCString TranslatorHungarian::latexLanguageSupportCommand()
{
  return "\\usepackage[T2A]{fontenc}\n\\usepackage[magyar]{babel}\n";
}

QCString TranslatorHungarian::idLanguageCharset()
{
  // Names the encoding that the phrases below are held in. The file is compiled from an ISO-8859-2
  // copy, so the bytes of ő and ű in the literals agree with this name. Changing the encoding of
  // the copy without changing this string, or the reverse, would make the accented letters come
  // out wrong.
  return "iso-8859-2";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorHungarian::trRelatedFunctions()
{
  return "Kapcsolódó függvények";
}

QCString TranslatorHungarian::trRelatedSubscript()
{
  // The parentheses and the closing full stop belong to the phrase, so nothing needs adding around
  // it.
  return "(Figyelem! Ezek a függvények nem tagjai az osztálynak.)";
}

QCString TranslatorHungarian::trDetailedDescription()
{
  return "Részletes leírás";
}

QCString TranslatorHungarian::trMemberTypedefDocumentation()
{
  return "Típusdefiníció-tagok dokumentációja";
}

QCString TranslatorHungarian::trMemberEnumerationDocumentation()
{
  return "Enumeráció-tagok dokumentációja";
}

QCString TranslatorHungarian::trMemberFunctionDocumentation()
{
  return "Tagfüggvények dokumentációja";
}

QCString TranslatorHungarian::trMore()
{
  return "Részletek...";
}

QCString TranslatorHungarian::trListOfAllMembers()
{
  return "A tagok teljes listája";
}

QCString TranslatorHungarian::trMemberList()
{
  return "Taglista";
}

// First half of a sentence that trIncludingInheritedMembers() finishes, with the class name
// between the two: "A(z) " + "Foo" + " osztály tagjainak teljes listája, ...". The name isn't
// known here, so zed() can't choose the article, and the written form "a(z)" stands for both "a"
// and "az".
QCString TranslatorHungarian::trThisIsTheListOfAllMembers()
{
  return "A(z) ";
}

QCString TranslatorHungarian::trIncludingInheritedMembers()
{
  // The leading space separates this half from the class name before it, as the trailing space in
  // trThisIsTheListOfAllMembers() does on the other side. Reword the two together, since neither
  // is a sentence alone.
  return " osztály tagjainak teljes listája, az örökölt tagokkal együtt.";
}

QCString TranslatorHungarian::trEnumName()
{
  return "enumeráció neve";
}

QCString TranslatorHungarian::trEnumValue()
{
  return "enumeráció értéke";
}

QCString TranslatorHungarian::trDefinedIn()
{
  // The colon is part of the phrase, as it is in trInitialValue() and trDefineValue().
  return "definiálja:";
}

QCString TranslatorHungarian::trModules()
{
  return "Modulok";
}

QCString TranslatorHungarian::trClassHierarchy()
{
  return "Osztályhierarchia";
}

QCString TranslatorHungarian::trFileList()
{
  return "Fájllista";
}

QCString TranslatorHungarian::trRelatedPages()
{
  return "Kapcsolódó lapok";
}

QCString TranslatorHungarian::trExamples()
{
  return "Példák";
}

QCString TranslatorHungarian::trSearch()
{
  return "Keresés";
}

QCString TranslatorHungarian::trClassHierarchyDescription()
{
  // "Majdnem (de nem teljesen)" tells the reader that the list is only roughly alphabetical.
  // trDirDescription() carries the same reservation for directories, so keep the two wordings in
  // step.
  return "Majdnem (de nem teljesen) betűrendbe szedett leszármazási lista:";
}

QCString TranslatorHungarian::trExamplesDescription()
{
  return "A példák listája:";
}

QCString TranslatorHungarian::trRelatedPagesDescription()
{
  return "A kapcsolódó dokumentációs lapok listája:";
}

QCString TranslatorHungarian::trModulesDescription()
{
  return "A modulok listája:";
}

QCString TranslatorHungarian::trDocumentation()
{
  return "Dokumentáció";
}

QCString TranslatorHungarian::trModuleIndex()
{
  // "Mutató" is the word for an index in this translation. The hierarchical, file, namespace,
  // class and page indexes use it too, so a change of term has to be made in all of them.
  return "Modulmutató";
}

QCString TranslatorHungarian::trHierarchicalIndex()
{
  return "Hierarchikus mutató";
}

QCString TranslatorHungarian::trFileIndex()
{
  return "Fájlmutató";
}

QCString TranslatorHungarian::trModuleDocumentation()
{
  return "Modulok dokumentációja";
}

QCString TranslatorHungarian::trFileDocumentation()
{
  return "Fájlok dokumentációja";
}

QCString TranslatorHungarian::trExampleDocumentation()
{
  return "Példák dokumentációja";
}

QCString TranslatorHungarian::trPageDocumentation()
{
  return "Kapcsolódó dokumentációk";
}

QCString TranslatorHungarian::trReferenceManual()
{
  return "Referencia kézikönyv";
}

QCString TranslatorHungarian::trDefines()
{
  return "Makródefiníciók";
}

QCString TranslatorHungarian::trFuncProtos()
{
  return "Függvény-prototípusok";
}

QCString TranslatorHungarian::trTypedefs()
{
  return "Típusdefiníciók";
}

QCString TranslatorHungarian::trEnumerations()
{
  return "Enumerációk";
}

QCString TranslatorHungarian::trFunctions()
{
  return "Függvények";
}

QCString TranslatorHungarian::trVariables()
{
  return "Változók";
}

QCString TranslatorHungarian::trEnumerationValues()
{
  return "Enumeráció-értékek";
}

QCString TranslatorHungarian::trDefineDocumentation()
{
  return "Makródefiníciók dokumentációja";
}

QCString TranslatorHungarian::trFunctionPrototypeDocumentation()
{
  return "Függvény-prototípusok dokumentációja";
}

QCString TranslatorHungarian::trTypedefDocumentation()
{
  return "Típusdefiníciók dokumentációja";
}

QCString TranslatorHungarian::trEnumerationTypeDocumentation()
{
  return "Enumerációk dokumentációja";
}

QCString TranslatorHungarian::trFunctionDocumentation()
{
  return "Függvények dokumentációja";
}

QCString TranslatorHungarian::trVariableDocumentation()
{
  return "Változók dokumentációja";
}

QCString TranslatorHungarian::trWrittenBy()
{
  return "írta";
}

QCString TranslatorHungarian::trForInternalUseOnly()
{
  return "CSAK BELSŐ HASZNÁLATRA!";
}

QCString TranslatorHungarian::trWarning()
{
  return "Figyelmeztetés";
}

QCString TranslatorHungarian::trVersion()
{
  return "Verzió";
}

QCString TranslatorHungarian::trDate()
{
  return "Dátum";
}

QCString TranslatorHungarian::trReturns()
{
  // Singular, for a description of the result as a whole; trReturnValues() gives the plural of the
  // same term.
  return "Visszatérési érték";
}

QCString TranslatorHungarian::trSeeAlso()
{
  return "Lásd még";
}

QCString TranslatorHungarian::trParameters()
{
  return "Paraméterek";
}

QCString TranslatorHungarian::trExceptions()
{
  return "Kivételek";
}

QCString TranslatorHungarian::trGeneratedBy()
{
  return "Készítette";
}

QCString TranslatorHungarian::trNamespaceList()
{
  return "Névtérlista";
}

QCString TranslatorHungarian::trFriends()
{
  return "Barátok";
}

QCString TranslatorHungarian::trRelatedFunctionDocumentation()
{
  // Covers friends as well as related functions, so it is wider than the heading from
  // trRelatedFunctions(), which names related functions alone.
  return "Barát és kapcsolódó függvények dokumentációja";
}

QCString TranslatorHungarian::trPublicMembers()
{
  return "Publikus tagfüggvények";
}

QCString TranslatorHungarian::trPublicSlots()
{
  return "Publikus rések";
}

QCString TranslatorHungarian::trSignals()
{
  return "Szignálok";
}

QCString TranslatorHungarian::trStaticPublicMembers()
{
  return "Statikus publikus tagfüggvények";
}

QCString TranslatorHungarian::trProtectedMembers()
{
  return "Védett tagfüggvények";
}

QCString TranslatorHungarian::trProtectedSlots()
{
  return "Védett rések";
}

QCString TranslatorHungarian::trStaticProtectedMembers()
{
  return "Statikus védett tagfüggvények";
}

QCString TranslatorHungarian::trPrivateMembers()
{
  return "Privát tagfüggvények";
}

QCString TranslatorHungarian::trPrivateSlots()
{
  return "Privát rések";
}

QCString TranslatorHungarian::trStaticPrivateMembers()
{
  return "Statikus privát tagfüggvények";
}

QCString TranslatorHungarian::trNamespaceMembers()
{
  return "Névtértagok";
}

QCString TranslatorHungarian::trNamespaceIndex()
{
  return "Névtérmutató";
}

QCString TranslatorHungarian::trNamespaceDocumentation()
{
  return "Névterek dokumentációja";
}

QCString TranslatorHungarian::trNamespaces()
{
  return "Névterek";
}

QCString TranslatorHungarian::trAlphabeticalList()
{
  return "Betűrendes lista";
}

QCString TranslatorHungarian::trReturnValues()
{
  return "Visszatérési értékek";
}

QCString TranslatorHungarian::trMainPage()
{
  return "Főoldal";
}

QCString TranslatorHungarian::trPageAbbreviation()
{
  // Abbreviates "oldal", the word trPage() returns.
  return "o.";
}

QCString TranslatorHungarian::trDefinedAtLineInSourceFile()
{
  return "Definíció a(z) @1 fájl @0. sorában.";
}

QCString TranslatorHungarian::trDefinedInSourceFile()
{
  // Here @0 is the file, whereas in trDefinedAtLineInSourceFile() @0 is the line. Copying a marker
  // from one phrase to the other would put the wrong value in the sentence. "a(z)" serves as the
  // article because the file name isn't known yet.
  return "Definíció a(z) @0 fájlban.";
}

QCString TranslatorHungarian::trDeprecated()
{
  return "Ellenjavallt";
}

QCString TranslatorHungarian::trConstructorDocumentation()
{
  // One heading for both constructors and destructors.
  return "Konstruktorok és destruktorok dokumentációja";
}

QCString TranslatorHungarian::trGotoSourceCode()
{
  return "Ugrás a fájl forráskódjához.";
}

QCString TranslatorHungarian::trGotoDocumentation()
{
  return "Ugrás a fájl dokumentációjához.";
}

QCString TranslatorHungarian::trPrecondition()
{
  return "Előfeltétel";
}

QCString TranslatorHungarian::trPostcondition()
{
  return "Utófeltétel";
}

QCString TranslatorHungarian::trInvariant()
{
  return "Invariáns";
}

QCString TranslatorHungarian::trInitialValue()
{
  // Ends in its own colon, so a second one after it would be doubled.
  return "Kezdő érték:";
}

QCString TranslatorHungarian::trCode()
{
  return "forráskód";
}

QCString TranslatorHungarian::trGraphicalHierarchy()
{
  return "Osztályhierarchia-ábra";
}

QCString TranslatorHungarian::trGotoGraphicalHierarchy()
{
  return "Ugrás az osztályhierarchia-ábrához";
}

QCString TranslatorHungarian::trGotoTextualHierarchy()
{
  return "Ugrás a szöveges osztályhierarchiához";
}

QCString TranslatorHungarian::trPageIndex()
{
  return "Oldalmutató";
}

QCString TranslatorHungarian::trNote()
{
  return "Megjegyzés";
}

QCString TranslatorHungarian::trPublicTypes()
{
  return "Publikus típusok";
}

QCString TranslatorHungarian::trStaticPublicAttribs()
{
  return "Statikus publikus attribútumok";
}

QCString TranslatorHungarian::trProtectedTypes()
{
  return "Védett típusok";
}

QCString TranslatorHungarian::trProtectedAttribs()
{
  return "Védett attribútumok";
}

QCString TranslatorHungarian::trStaticProtectedAttribs()
{
  return "Statikus védett attribútumok";
}

QCString TranslatorHungarian::trPrivateTypes()
{
  return "Privát típusok";
}

QCString TranslatorHungarian::trPrivateAttribs()
{
  return "Privát attribútumok";
}

QCString TranslatorHungarian::trStaticPrivateAttribs()
{
  return "Statikus privát attribútumok";
}

QCString TranslatorHungarian::trTodo()
{
  return "Teendő";
}

QCString TranslatorHungarian::trTodoList()
{
  return "Tennivalók listája";
}

QCString TranslatorHungarian::trReferencedBy()
{
  return "Hivatkozások:";
}

QCString TranslatorHungarian::trRemarks()
{
  // Plural of the word trNote() returns, which keeps the two headings distinct.
  return "Megjegyzések";
}

QCString TranslatorHungarian::trAttention()
{
  return "Figyelem";
}

QCString TranslatorHungarian::trInclByDepGraph()
{
  // The compiler joins the two literals with nothing between them, so the space after "ezt a" is
  // what separates the last two words.
  return "Ez az ábra azt mutatja, hogy mely fájlok ágyazzák be közvetve vagy közvetlenül ezt a "
         "fájlt:";
}

QCString TranslatorHungarian::trSince()
{
  return "Először bevezetve";
}

QCString TranslatorHungarian::trLegendTitle()
{
  return "Jelmagyarázat";
}

QCString TranslatorHungarian::trLegend()
{
  // Same text as trLegendTitle(), because one Hungarian word serves for both. They remain separate
  // methods and can be reworded independently.
  return "Jelmagyarázat";
}

QCString TranslatorHungarian::trTest()
{
  return "Teszt";
}

QCString TranslatorHungarian::trTestList()
{
  return "Tesztlista";
}

QCString TranslatorHungarian::trDCOPMethods()
{
  return "DCOP tagfüggvények";
}

QCString TranslatorHungarian::trProperties()
{
  return "Tulajdonságok";
}

QCString TranslatorHungarian::trPropertyDocumentation()
{
  return "Tulajdonságok dokumentációja";
}

QCString TranslatorHungarian::trPackageList()
{
  return "Csomaglista";
}

QCString TranslatorHungarian::trPackageListDescription()
{
  // "amennyiben léteznek" means "if they exist": the sentence still holds for packages that have
  // no brief description.
  return "A csomagok rövid leírásai (amennyiben léteznek):";
}

QCString TranslatorHungarian::trPackages()
{
  return "Csomagok";
}

QCString TranslatorHungarian::trDefineValue()
{
  return "Érték:";
}

QCString TranslatorHungarian::trBug()
{
  return "Hiba";
}

QCString TranslatorHungarian::trBugList()
{
  return "Ismert hibák listája";
}

QCString TranslatorHungarian::trRTFansicp()
{
  // Number of the Windows code page for Central European text, not a phrase to translate. It
  // differs from the ISO-8859-2 named by idLanguageCharset(), but the Hungarian accented letters,
  // ő and ű included, have the same byte values in both encodings.
  return "1250";
}

QCString TranslatorHungarian::trRTFCharSet()
{
  return "0";
}

QCString TranslatorHungarian::trRTFGeneralIndex()
{
  return "Tárgymutató";
}

QCString TranslatorHungarian::trReferences()
{
  return "Hivatkozások";
}

QCString TranslatorHungarian::trRTFTableOfContents()
{
  return "Tartalomjegyzék";
}

QCString TranslatorHungarian::trDeprecatedList()
{
  return "Ellenjavallt elemek listája";
}

QCString TranslatorHungarian::trEvents()
{
  return "Események";
}

QCString TranslatorHungarian::trEventDocumentation()
{
  return "Események dokumentációja";
}

QCString TranslatorHungarian::trPackageTypes()
{
  return "Csomag típusok";
}

QCString TranslatorHungarian::trPackageMembers()
{
  return "Csomag függvények";
}

QCString TranslatorHungarian::trStaticPackageMembers()
{
  return "Statikus csomag függvények";
}

QCString TranslatorHungarian::trPackageAttribs()
{
  return "Csomag attribútumok";
}

QCString TranslatorHungarian::trStaticPackageAttribs()
{
  return "Statikus csomag attribútumok";
}

QCString TranslatorHungarian::trAll()
{
  return "Összes";
}

QCString TranslatorHungarian::trCallGraph()
{
  return "A függvény hívási gráfja:";
}

QCString TranslatorHungarian::trSearchForIndex()
{
  // Same word as trSearch().
  return "Keresés";
}

QCString TranslatorHungarian::trSearchResultsTitle()
{
  return "A keresés eredménye";
}

QCString TranslatorHungarian::trSearchMatches()
{
  return "Találatok:";
}

QCString TranslatorHungarian::trDirIndex()
{
  return "Könyvtárhierarchia";
}

QCString TranslatorHungarian::trDirDocumentation()
{
  return "Könyvtárak dokumentációja";
}

QCString TranslatorHungarian::trDirectories()
{
  return "Könyvtárak";
}

QCString TranslatorHungarian::trDirDescription()
{
  // Keeps the reservation about ordering that trClassHierarchyDescription() makes for classes.
  return "Majdnem (de nem teljesen) betűrendbe szedett könyvtárhierarchia:";
}

QCString TranslatorHungarian::trOverloadText()
{
  // "A fenti függvénytől" refers to the function above, so the sentence makes sense only after the
  // overload it is compared with. The space that ends the first literal keeps "abban" and
  // "különbözik" apart once the two are joined.
  return "Ez egy túlterhelt tagfüggvény, a kényelem kedvéért. A fenti függvénytől csak abban "
         "különbözik, hogy milyen argumentumokat fogad el.";
}

// ---- the article before a name ------------------------------------------------------

const char *TranslatorHungarian::zed(char c)
{
  // clearing bit 5 folds the ASCII small letters onto the capitals; bytes from 0x80 on
  // never land on a letter
  switch (c & ~('a' - 'A'))
  {
  // Consonants of either case arrive here: 'f' is 0x66 and becomes 0x46, 'F'. These names take the
  // article "a", so no z is supplied. A, E, I, O, U and Y are absent from the list and therefore
  // reach the default.
  case 'B':
  case 'C':
  case 'D':
  case 'F':
  case 'G':
  case 'H':
  case 'J':
  case 'K':
  case 'L':
  case 'M':
  case 'N':
  case 'P':
  case 'Q':
  case 'R':
  case 'S':
  case 'T':
  case 'V':
  case 'W':
  case 'X':
  case 'Z':
    // Holds no letter, only the gap between the article and the name. Callers append the name
    // directly and add no space of their own.
    return "  ";
  default:
    // Completes "az", the article before a vowel. 'a' and 'A' get here, and so does an accented
    // vowel such as Á, which is the byte 0xC1 in ISO-8859-2. Digits, underscores and the zero byte
    // from firstByte() also match no case and get the same result.
    return "z ";
  }
}

// A null or empty name takes the article of the zero byte, "z ".
static char firstByte(const char *name)
{
  // The null test has to come before the index. An empty string needs no test of its own, because
  // its first byte is already the terminator.
  return name ? name[0] : '\0';
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorHungarian::trClass(bool first_capital, bool)
{
  // The second parameter is unnamed and ignored, so a request for the plural gets the same word as
  // one for the singular. The noun methods below work the same way, apart from trAuthor(); only
  // the capital letter varies.
  return first_capital ? "Osztály" : "osztály";
}

QCString TranslatorHungarian::trFile(bool first_capital, bool)
{
  return first_capital ? "Fájl" : "fájl";
}

QCString TranslatorHungarian::trNamespace(bool first_capital, bool)
{
  return first_capital ? "Névtér" : "névtér";
}

QCString TranslatorHungarian::trGroup(bool first_capital, bool)
{
  return first_capital ? "Csoport" : "csoport";
}

QCString TranslatorHungarian::trPage(bool first_capital, bool)
{
  return first_capital ? "Oldal" : "oldal";
}

QCString TranslatorHungarian::trMember(bool first_capital, bool)
{
  return first_capital ? "Tag" : "tag";
}

QCString TranslatorHungarian::trGlobal(bool first_capital, bool)
{
  return first_capital ? "Globális elem" : "globális elem";
}

QCString TranslatorHungarian::trAuthor(bool first_capital, bool singular)
{
  // The one noun here that heeds singular. Both endings are handed to nounForm() along with the
  // capitalised and small stems: nothing for one author, "k" for several, as in "szerző" and
  // "szerzők".
  return nounForm(first_capital, singular, "Szerző", "szerző", "", "k");
}

QCString TranslatorHungarian::trDir(bool first_capital, bool)
{
  return first_capital ? "Könyvtár" : "könyvtár";
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorHungarian::trMemberDataDocumentation()
{
  // The option is read on each call and not cached, so the wording follows the setting in force
  // when the phrase is requested. With it on, the text speaks of fields ("mezők"); with it off, of
  // data members ("adattagok"). The methods in this section share that pattern.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Mezők dokumentációja";
  return "Adattagok dokumentációja";
}

QCString TranslatorHungarian::trCompoundList()
{
  // With the option on, this gives the same word as trCompounds() and trClasses(). With it off, it
  // is "Osztálylista", a class list, while those two say "Osztályok".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatszerkezetek";
  return "Osztálylista";
}

QCString TranslatorHungarian::trCompoundMembers()
{
  // The C wording, "Adatmezők", is also what trPublicAttribs() returns, since visibility has no
  // meaning for a C struct.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatmezők";
  return "Osztálytagok";
}

QCString TranslatorHungarian::trFileMembers()
{
  // In C mode the phrase names global items, in the plural of the term trGlobal() uses, instead of
  // file items.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globális elemek";
  return "Fájlelemek";
}

QCString TranslatorHungarian::trCompoundListDescription()
{
  // The C text mentions data structures only. The other one lists classes, structs, unions and
  // interfaces.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Az összes adatszerkezet listája rövid leírásokkal:";
  return "Az összes osztály, struktúra, unió és interfész listája rövid leírásokkal:";
}

QCString TranslatorHungarian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatszerkezet-mutató";
  return "Osztálymutató";
}

QCString TranslatorHungarian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatszerkezetek dokumentációja";
  return "Osztályok dokumentációja";
}

QCString TranslatorHungarian::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatszerkezetek";
  return "Osztályok";
}

QCString TranslatorHungarian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatmezők";
  return "Publikus attribútumok";
}

QCString TranslatorHungarian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Adatszerkezetek";
  return "Osztályok";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  // The adjective brings its own trailing space, so leaving it out doesn't leave a double space.
  // "Az összes " + "dokumentált " + "fájl" and "Az összes " + "" + "fájl" are both spaced
  // correctly.
  return extractAll ? "" : "dokumentált ";
}

QCString TranslatorHungarian::trFileListDescription(bool extractAll)
{
  // The sentence has to start from a QCString, because two plain C strings can't be joined with +.
  // With extractAll false it reads "Az összes dokumentált fájl listája rövid leírásokkal:"; with
  // true, "dokumentált" drops out.
  return QCString("Az összes ") + documented(extractAll) + "fájl listája rövid leírásokkal:";
}

QCString TranslatorHungarian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Az összes ") + documented(extractAll) + "névtér listája rövid leírásokkal:";
}

QCString TranslatorHungarian::trCompoundMembersDescription(bool extractAll)
{
  // Two independent choices shape this sentence. The option picks struct and union fields or class
  // members, and extractAll picks both the adjective and the link target. With the option off and
  // extractAll false the result is "Az összes dokumentált osztálytag listája, valamint hivatkozás
  // a megfelelő osztálydokumentációra minden tagnál:".
  QCString result = QCString("Az összes ") + documented(extractAll);
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "struktúra- és úniómező" : "osztálytag";
  result += " listája, valamint hivatkozás ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // When only documented members are listed, the links are described as leading to the
  // documentation for each member. When everything is listed, they lead to the classes or
  // structures the members belong to, as an undocumented member has no text of its own to point
  // to.
  if (!extractAll)
    result += forC ? "a megfelelő struktúra-/úniódokumentációra minden mezőnél:"
                   : "a megfelelő osztálydokumentációra minden tagnál:";
  else
    result +=
        forC ? "a struktúrákra/úniókra, amikhez tartoznak:" : "az osztályokra, amikhez tartoznak:";
  return result;
}

QCString TranslatorHungarian::trFileMembersDescription(bool extractAll)
{
  QCString result = QCString("Az összes ") + documented(extractAll);
  // The C wording spells out the kinds of item: functions, variables, macros, enumerations and
  // typedefs. The general wording has the single noun "fájlelem". The noun is singular in both, as
  // Hungarian requires after "az összes".
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C")
                ? "függvény, változó, makródefiníció, enumeráció és típusdefiníció"
                : "fájlelem";
  result += " listája, valamint hivatkozás ";
  // Follows the same rule as trCompoundMembersDescription(): the owning files when everything is
  // extracted, the documentation otherwise.
  result += extractAll ? "a fájlokra, amikhez tartoznak:" : "a dokumentációra:";
  return result;
}

QCString TranslatorHungarian::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Az összes ") + documented(extractAll) +
         "névtér tagjainak listája, valamint hivatkozás " +
         (extractAll ? " a megfelelő névtér dokumentációra minden tagnál:"
                     : " a névterekre, amelynek tagjai:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorHungarian::trCompoundReference(const char *clName, CompoundType compType,
                                                  bool isTemplate)
{
  // Entries start with a space because they are appended straight after the name. Their order is
  // class, struct, union, interface, protocol, category, exception, and the table in
  // trGeneratedFromFiles() uses the same one. Both go to compoundKindWord() with a CompoundType,
  // so a kind that is moved or added must be changed in both.
  static const char *const words[7] = {" osztály",  " struktúra", " unió",   " interfész",
                                       " protocol", " category",  " kivétel"};
  QCString result(clName);
  result += compoundKindWord(compType, words);
  // Hungarian writes this as one compound word, so "sablon-" begins without a space and ends in a
  // hyphen. A class template Foo gives "Foo osztálysablon-referencia"; a plain class gives "Foo
  // osztályreferencia".
  if (isTemplate) result += "sablon-";
  result += "referencia";
  return result;
}

QCString TranslatorHungarian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // Unlike the table in trCompoundReference(), these entries have no leading space, because the
  // opening text already ends in one. The Hungarian entries also carry their article and the
  // ending for "about", which is why the two tables can't be merged.
  static const char *const words[7] = {"az osztályról",   "a struktúráról", "az unióról",
                                       "az interfészről", "protocol",       "category",
                                       "a kivételről"};
  QCString result("Ez a dokumentáció ");
  result += compoundKindWord(compType, words);
  result += " a következő fájl";
  // The plural ending attaches directly to "fájl", so several files give "a következő fájlok
  // alapján készült:" and a single one gives "a következő fájl alapján készült:".
  if (!single) result += "ok";
  result += " alapján készült:";
  return result;
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorHungarian::trWriteList(int numEntries)
{
  // Supplies the Hungarian "and" with a space on each side. The relation phrases below all build
  // their list through this method, so a change to the conjunction reaches every one of them.
  return markerList(numEntries, " és ");
}

QCString TranslatorHungarian::trInheritsList(int numEntries)
{
  // A label, a colon and then the list, closed by a full stop. In this form the names stand
  // without case endings, which a running Hungarian sentence would require. The other relation
  // phrases keep the same shape.
  return "Ősök: " + trWriteList(numEntries) + ".";
}

QCString TranslatorHungarian::trInheritedByList(int numEntries)
{
  return "Leszármazottak: " + trWriteList(numEntries) + ".";
}

QCString TranslatorHungarian::trReimplementedFromList(int numEntries)
{
  // "Újraimplementált" is passive: the listed ancestors are what gets reimplemented.
  // trReimplementedInList() has the active "Újraimplementáló" for descendants that do the
  // reimplementing, so the two must not be swapped.
  return "Újraimplementált ősök: " + trWriteList(numEntries) + ".";
}

QCString TranslatorHungarian::trReimplementedInList(int numEntries)
{
  return "Újraimplementáló leszármazottak: " + trWriteList(numEntries) + ".";
}

QCString TranslatorHungarian::trImplementedFromList(int numEntries)
{
  // The verb is singular because the subject is the one item being documented, which implements
  // those listed.
  return "Megvalósítja a következőket: " + trWriteList(numEntries) + ".";
}

QCString TranslatorHungarian::trImplementedInList(int numEntries)
{
  // Plural verb, in contrast to trImplementedFromList(): here the listed items are the ones doing
  // the implementing.
  return "Megvalósítják a következők: " + trWriteList(numEntries) + ".";
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorHungarian::trGeneratedAutomatically(const char *s)
{
  QCString result("Ezt a dokumentációt a Quorvex készítette ");
  // Only a null name leaves the project out. An empty string still enters this branch and prints
  // the article and "projekthez" with no name between them. For "Alma" the inserted part is " az
  // Alma projekthez": zed() sees 'A' and returns "z ".
  if (s) result += QCString(" a") + zed(firstByte(s)) + s + " projekthez";
  result += " a forráskódból.";
  return result;
}

QCString TranslatorHungarian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result;
  // A null project name drops the label along with the name, and the text then begins with the
  // date part.
  if (projName) result += QCString("Projekt: ") + projName;
  // Ends in a space after "Készítette:", ready for the generator's name to follow. For project Foo
  // the whole text is "Projekt: Foo Készült: " + date + " Készítette: ".
  result += QCString(" Készült: ") + date + " Készítette: ";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorHungarian::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Egyetlen dokumentum sem felelt meg a keresési feltételeknek.";
  // One hit has the number written into the text. The noun is the same as for many hits, since
  // Hungarian keeps it singular after a numeral.
  if (numDocuments == 1) return "<b>1</b> dokumentum felelt meg a keresési feltételeknek.";
  // $num is left in the returned text as a marker; numDocuments only selects the sentence and is
  // never printed here. Translations must keep the marker exactly as spelt. Any count other than 0
  // and 1 ends up here.
  return "<b>$num</b> dokumentum felelt meg a keresési feltételeknek."
         "Elsőként a legjobb találatok vannak felsorolva.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorHungarian::trLegendDocs()
{
  // Returns documentation source, not finished output: \code, \endcode and \c are commands, and
  // the doubled backslashes leave one in the text. The page is a single literal apart from the
  // image extension, which comes from DOT_IMAGE_FORMAT, so "png" gives graph_legend.png. The
  // opening QCString is needed for the + operators to work. The sample classes are the subject of
  // the picture, so their names and inheritance should stay as they are when the prose is edited.
  return QCString("Ez az oldal elmagyarázza, hogyan kell értelmezni a quorvex által készített "
                  "ábrákat.<p>\n"
                  "Vegyük a következő példát:\n"
                  "\\code\n"
                  "/*! Az ábra levágása miatt nem látható osztály */\n"
                  "class Invisible { };\n\n"
                  "/*! Levágott osztály, az öröklődési kapcsolata rejtett */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Quorvex kommentekkel nem dokumentált osztály */\n"
                  "class Undocumented { };\n\n"
                  "/*! Publikus öröklődéssel leszármaztatott osztály */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Egy sablonosztály */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Védett öröklődéssel leszármaztatott osztály */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Privát öröklődéssel leszármaztatott osztály */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Osztály, amelyet az Inherited osztály használ */\n"
                  "class Used { };\n\n"
                  "/*! Osztály, amely több másik osztálytól örököl */\n"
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
                  "Ha a konfigurációs fájl \\c MAX_DOT_GRAPH_HEIGHT értéke 240, akkor a "
                  "következő ábrát kapjuk:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "Az ábrán levő dobozok jelentése:\n"
         "<ul>\n"
         "<li>Kitöltött fekete doboz jelzi azt az osztályt vagy struktúrát, amelyről az ábra "
         "készült.\n"
         "<li>Fekete keret jelzi a dokumentált osztályokat és struktúrákat.\n"
         "<li>Szürke keret jelzi a nem dokumentált osztályokat és struktúrákat.\n"
         "<li>Piros keret jelzi azokat a dokumentált osztályokat és struktúrákat, amelyeknek "
         "nem látszik minden öröklődési és tartalmazási kapcsolata. Az ábra levágásra kerül, "
         "ha nem fér el a megadott határok között.</ul>\n"
         "A nyilak jelentése:\n"
         "<ul>\n"
         "<li>Sötétkék nyíl jelzi a publikus öröklődést két osztály között.\n"
         "<li>Sötétzöld nyíl jelzi a védett öröklődést.\n"
         "<li>Sötétvörös nyíl jelzi a privát öröklődést.\n"
         "<li>Lila szaggatott nyíl jelzi, ha egy osztályt egy másik tartalmaz vagy használ. "
         "A nyíl felirata azokat a változókat adja meg, amelyeken át a mutatott osztály vagy "
         "struktúra elérhető.\n"
         "<li>Sárga szaggatott nyíl jelzi a kapcsolatot egy sablonpéldány és az a sablon "
         "között, amelyből példányosították. A nyíl felirata a példány sablonparamétereit adja "
         "meg.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorHungarian::trClassDiagram(const char *clName)
{
  // "A" and the result of zed() together form the capitalised article: "Alma" gives "Az Alma
  // osztály származási diagramja:", while a consonant leaves a plain "A". No space is added before
  // the name because zed() has already provided it.
  return QCString("A") + zed(firstByte(clName)) + clName + " osztály származási diagramja:";
}

QCString TranslatorHungarian::trFileReference(const char *fileName)
{
  // The name opens the phrase, so no article is needed and zed() plays no part. The namespace,
  // package, source file and directory phrases are built in the same way.
  return QCString(fileName) + " fájlreferencia";
}

QCString TranslatorHungarian::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " névtér-referencia";
}

QCString TranslatorHungarian::trCollaborationDiagram(const char *clName)
{
  // The article is chosen as in trClassDiagram(), from the first byte of the class name.
  return QCString("A") + zed(firstByte(clName)) + clName + " osztály együttműködési diagramja:";
}

QCString TranslatorHungarian::trInclDepGraph(const char *fName)
{
  // The file name decides the article here. If it includes a directory, the first byte of the
  // directory counts: "include/a.h" starts with 'i' and gives "Az".
  return QCString("A") + zed(firstByte(fName)) + fName + " definíciós fájl függési gráfja:";
}

QCString TranslatorHungarian::trPackage(const char *name)
{
  return QCString(name) + " csomag";
}

QCString TranslatorHungarian::trSourceFile(QCString &filename)
{
  // The parameter is a non-const reference, but + builds a new string, so the caller's file name
  // isn't changed.
  return filename + " Forrásfájl";
}

QCString TranslatorHungarian::trDirReference(const char *dirName)
{
  return QCString(dirName) + " könyvtárreferencia";
}
