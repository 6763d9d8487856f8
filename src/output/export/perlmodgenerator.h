#ifndef PERLMODGENERATOR_H
#define PERLMODGENERATOR_H

// The Perl-module export's generator. Internal to the export: only its own units include this.

#include "perlmodoutput.h"
#include "qcstring.h"

class ClassDef;
class Definition;
class FileDef;
class GroupDef;
class MemberDef;
class MemberList;
class NamespaceDef;
class PageDef;
class QFile;

/** Writes QuorDocs.pm, the whole model as one Perl hash, and the files that come with it,
 *  into the perlmod directory. Lives for one run. */
class PerlModGenerator
{
public:
  explicit PerlModGenerator(bool pretty) : m_output(pretty) {}

  void generate();

  bool createOutputFile(QFile &f, const char *s);
  bool createOutputDir(QCString &perlModDir);

  bool generatePerlModOutput();
  bool generateQuorStructurePM();
  bool generateMakefile();
  bool generateQuorRules();
  bool generateQuorLatexStructurePL();
  bool generateQuorLatexPL();
  bool generateQuorLatexTex();
  bool generateQuorFormatTex();

  void generatePerlModForMember(MemberDef *md, Definition *);
  void generatePerlModSection(Definition *d, MemberList *ml, const char *name,
                              const char *header = nullptr);
  void addListOfAllMembers(ClassDef *cd);
  void generatePerlModForClass(ClassDef *cd);
  void generatePerlModForNamespace(NamespaceDef *nd);
  void generatePerlModForFile(FileDef *fd);
  void generatePerlModForGroup(GroupDef *gd);
  void generatePerlModForPage(PageDef *pd);

  PerlModOutput m_output;

  QCString pathQuorStructurePM;
  QCString pathQuorDocsTex;
  QCString pathQuorFormatTex;
  QCString pathQuorLatexTex;
  QCString pathQuorLatexDVI;
  QCString pathQuorLatexPDF;
  QCString pathQuorStructureTex;
  QCString pathQuorDocsPM;
  QCString pathQuorLatexPL;
  QCString pathQuorLatexStructurePL;
  QCString pathQuorRules;
  QCString pathMakefile;
};

/** The configuration file and the directory the program ran in, for the make rules. */
const QCString &perlModRevororu();
const QCString &perlModExecPath();

/** Whether \a path can stand in a make rule as it is: none of its characters is one that make
 *  or the shell reads as syntax. */
bool isMakeSafePath(const char *path);

#endif
