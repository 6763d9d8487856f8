/*
 * States what the Spanish translator should produce and registers it during static initialisation.
 * The function builds the profile from top to bottom, and the order of the assignments does not
 * matter because none reads a field set earlier. Golden entries cover the choices a phrase makes
 * from its arguments, such as number, capital letters, an optional project name and the kind of
 * compound.
 */
#include "languages/translator_es.h"
#include "profile.h"

namespace
{

LanguageProfile spanish()
{
  LanguageProfile p;
  p.className = "TranslatorSpanish";
  p.create = [] { return new TranslatorSpanish; };
  p.declared = declaredOperations<TranslatorSpanish>;
  p.keys = {{"spanish", false}};
  p.idLanguage = "spanish";
  // This value ends without a line break, while the non-empty latex values of the other profiles
  // here end with one. The difference belongs to the expected text, so it should not be evened out
  // in this file alone.
  p.latex = "\\usepackage[spanish]{babel}";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trInterfaces");
  // the same word in both languages
  p.english = {"trRTFansicp", "trRTFCharSet", "trCopyright",        "trDefines",
               "trNamespace", "trNamespaces", "trPageAbbreviation", "trVariables"};
  // These operations have a phrase that depends on more than their visible arguments, so one
  // golden text cannot stand for every setting. trCompoundMembersDescription and
  // trFileMembersDescription are on the list and also have golden texts below, which therefore
  // hold for one setting.
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Sunday is the last entry and not the first. The golden dates pass weekday 7 for 5 January 2014
  // and expect "Domingo"; a table starting on Sunday would shift every name by one.
  p.days = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
  p.months = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
              "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  p.finalSeparator = " y ";
  // The last flag of trGeneratedFromFiles decides the whole ending: true gives "del siguiente
  // fichero" and false gives "de los siguientes ficheros". trGeneratedAt adds "para P" only when a
  // project is passed, so the null case has to read correctly without it. In
  // trDefinedAtLineInSourceFile, @0 stands for the line and @1 for the file; trExtendsClass uses
  // @1 alone, so a marker's number must be kept even when it is the only one.
  p.golden = {
      QVX_GOLDEN(trDateTime(2014, 1, 5, 7, 9, 3, 7, false), "Domingo, 5 de Enero de 2014"),
      QVX_GOLDEN(trDateTime(2014, 1, 5, 7, 9, 3, 7, true), "Domingo, 5 de Enero de 2014 09:03:07"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, true),
                 "La documentación para est fue generada a partir del siguiente fichero:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "La documentación para esta clase fue generada a partir de los siguientes "
                 "ficheros:"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Protocol, true),
                 "Referencia de la plantilla del Protocolo X"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Service, false), "Referencia deX"),
      QVX_GOLDEN(trCompoundReferenceFortran("X", ClassDef::Class, false),
                 "Referencia del módulo X"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(true), "click en habilitar sincronización"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(false), "click en deshabilitar sincronización"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 y @2"),
      QVX_GOLDEN(trInheritsList(0), "Herencias ."),
      QVX_GOLDEN(trImplementedInList(2), "Implementado en @0 y @1."),
      QVX_GOLDEN(trClass(true, true), "Clase"),
      QVX_GOLDEN(trClass(true, false), "Clases"),
      QVX_GOLDEN(trClass(false, true), "clase"),
      QVX_GOLDEN(trClass(false, false), "clases"),
      QVX_GOLDEN(trGlobal(false, false), "globales"),
      QVX_GOLDEN(trAuthor(true, false), "Autores"),
      QVX_GOLDEN(trPage(true, false), "Páginas"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generado el D por"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Generado el D para P por"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Generado automáticamente por Quorvex del código fuente."),
      QVX_GOLDEN(trAndMore("3"), "y 3 más..."),
      QVX_GOLDEN(trDirRelation("A"), "A relación"),
      QVX_GOLDEN(trInheritedFrom("Métodos públicos", "Base"),
                 "Métodos públicos heredados desde Base"),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 "Lista de todos los campos de clases documentados con enlaces a la "
                 "documentación de la clase para cada miembro:"),
      QVX_GOLDEN(trFileMembersDescription(false),
                 "Lista de todos los mienbros de los ficheros documentados con enlaces a la "
                 "documentación:"),
      QVX_GOLDEN(trCompoundMembersDescriptionFortran(false),
                 "Aquí está una lista de todos los miembros de los tipos de datos documentados "
                 "con enlaces a la documentación de la estructura de datos para cada miembro"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definición en la línea @0 del archivo @1."),
      QVX_GOLDEN(trExtendsClass(), "Extiende la clase @1."),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Lista completa de los miembros de "),
      QVX_GOLDEN(trServiceReference("S"), "S Service Reference"),
  };
  return p;
}

// The initialiser is what runs the registration; the stored result is not read in this file. If
// this object file were placed in a static library, a linker could leave it out, since no other
// file refers to a symbol in it.
const bool registered = addProfile(spanish());

} // namespace
