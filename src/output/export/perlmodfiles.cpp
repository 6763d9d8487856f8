// The files written beside QuorDocs.pm: the description of its structure, the make rules that
// refresh the modules, and, with PERLMOD_LATEX, the Perl scripts and LaTeX files that turn the
// modules into a document.

#include "config.h"
#include "ftextstream.h"
#include "perlmodgenerator.h"
#include "qfile.h"

namespace
{
/** "$(" + prefix + name + ")": a reference to one of the rules' variables. */
QCString var(const char *name)
{
  // With the prefix "X_", var("QUORDOCS_PM") gives "$(X_QUORDOCS_PM)". The rules define their
  // variables under the same prefix, and make silently expands an undefined variable to nothing,
  // so both spellings have to agree.
  return "$(" + Config_getString("PERLMOD_MAKEVAR_PREFIX") + name + ")";
}
} // namespace

// A false result comes from createOutputFile() alone, before anything is written. The makefile
// itself holds only targets and their prerequisites; the commands and the paths behind the
// variables come from the included rules.
bool PerlModGenerator::generateMakefile()
{
  QFile makefile;
  if (!createOutputFile(makefile, pathMakefile)) return false;

  bool perlmodLatex = Config_getBool("PERLMOD_LATEX");
  // Declared after the file, so that it is destroyed first, while the file it points to still
  // exists.
  FTextStream makefileStream(&makefile);
  // "default" has to stand before the include. Make without a goal takes the first target whose
  // name does not begin with a dot, and in the rules that is clean-perlmod, so with the include
  // first a plain "make" would delete the generated files.
  makefileStream << ".PHONY: default clean" << (perlmodLatex ? " pdf" : "") << "\n"
                 << "default: " << (perlmodLatex ? "pdf" : "") << "\n"
                 << "\n"
                 << "include " << pathQuorRules << "\n"
                 << "\n";
  // Without the LaTeX files the default target refreshes the two modules (the variables
  // holding their paths come from the rules, so it stands after the include).
  if (!perlmodLatex)
    makefileStream << "default: " << var("QUORDOCS_PM") << " " << var("QUORSTRUCTURE_PM") << "\n"
                   << "\n";
  // Has no commands of its own: the deletion is done by clean-perlmod in the included rules.
  makefileStream << "clean: clean-perlmod\n";
  if (perlmodLatex)
  {
    // Short names for the two output files. They follow the include because make expands
    // prerequisites while it reads them, when the variables must already have their values.
    makefileStream << "pdf: " << var("QUORLATEX_PDF") << "\n"
                   << "dvi: " << var("QUORLATEX_DVI") << "\n";
  }
  return true;
}

// Writes the variables first and the rules after them, since targets and prerequisites are
// expanded as make reads them. Each part has a common section and one added under PERLMOD_LATEX,
// so variables, clean list and rules have to be extended together.
bool PerlModGenerator::generateQuorRules()
{
  QFile quorRules;
  if (!createOutputFile(quorRules, pathQuorRules)) return false;

  bool perlmodLatex = Config_getBool("PERLMOD_LATEX");
  QCString prefix = Config_getString("PERLMOD_MAKEVAR_PREFIX");

  FTextStream t(&quorRules);
  // Writes one definition, such as "X_QUORRULES = path" for the prefix "X_". Names are given
  // without the prefix, as for var().
  auto variable = [&](const char *name, const QCString &value)
  { t << prefix << name << " = " << value << "\n"; };
  variable("QUOR_EXEC_PATH", perlModExecPath());
  variable("REVORORU", perlModRevororu());
  variable("QUORDOCS_PM", pathQuorDocsPM);
  variable("QUORSTRUCTURE_PM", pathQuorStructurePM);
  variable("QUORRULES", pathQuorRules);
  if (perlmodLatex)
  {
    variable("QUORLATEX_PL", pathQuorLatexPL);
    variable("QUORLATEXSTRUCTURE_PL", pathQuorLatexStructurePL);
    variable("QUORSTRUCTURE_TEX", pathQuorStructureTex);
    variable("QUORDOCS_TEX", pathQuorDocsTex);
    variable("QUORFORMAT_TEX", pathQuorFormatTex);
    variable("QUORLATEX_TEX", pathQuorLatexTex);
    variable("QUORLATEX_DVI", pathQuorLatexDVI);
    variable("QUORLATEX_PDF", pathQuorLatexPDF);
  }

  // The double colon lets a makefile that includes the rules add a clean-perlmod recipe of its
  // own, and -f keeps rm from failing on files not yet made. The last name is written without a
  // continuation; whatever is appended brings its own " \" first, so the list ends properly with
  // or without the LaTeX files.
  t << "\n"
       ".PHONY: clean-perlmod\n"
       "clean-perlmod::\n"
       "\trm -f "
    << var("QUORSTRUCTURE_PM") << " \\\n"
    << "\t" << var("QUORDOCS_PM");
  if (perlmodLatex)
  {
    for (const char *name :
         {"QUORLATEX_PL", "QUORLATEXSTRUCTURE_PL", "QUORDOCS_TEX", "QUORSTRUCTURE_TEX",
          "QUORFORMAT_TEX", "QUORLATEX_TEX", "QUORLATEX_PDF", "QUORLATEX_DVI"})
      t << " \\\n\t" << var(name);
    // Names the files LaTeX leaves behind: the reference cuts "tex" off the end of the path and
    // addprefix puts the rest before each ending, so "a/b.tex" gives "a/b.out a/b.aux a/b.log".
    // The prefix is spliced in by hand because ":tex=" must stand inside the parentheses that
    // var() would already have closed.
    t << " \\\n\t$(addprefix $(" << prefix << "QUORLATEX_TEX:tex=),out aux log)";
  }
  t << "\n\n";

  // The files that a run of quorvex refreshes, with REVORORU as their one prerequisite and so as
  // "$<", the program's argument. The rules file is itself a target, and GNU make brings included
  // makefiles up to date before any goal and then reads them again. A newer REVORORU therefore
  // starts the program even for "make clean".
  t << var("QUORRULES") << " \\\n"
    << var("QUORMAKEFILE") << " \\\n"
    << var("QUORSTRUCTURE_PM") << " \\\n"
    << var("QUORDOCS_PM");
  // The document and structure .tex files are left out of this list because the Perl scripts make
  // them, by the rules further down.
  if (perlmodLatex)
  {
    t << " \\\n"
      << var("QUORLATEX_PL") << " \\\n"
      << var("QUORLATEXSTRUCTURE_PL") << " \\\n"
      << var("QUORFORMAT_TEX") << " \\\n"
      << var("QUORLATEX_TEX");
  }
  // "&&": when the directory cannot be entered the program must not run elsewhere
  t << ": \\\n"
    << "\t" << var("REVORORU") << "\n"
    << "\tcd " << var("QUOR_EXEC_PATH") << " && quorvex \"$<\"\n";

  if (perlmodLatex)
  {
    // The order of prerequisites matters, as "$<" is the first one. In the Perl rules that is the
    // script, and -I"$(<D)" adds its directory to the search path, which is where its "use" lines
    // then find modules lying beside it. The scripts print to standard output, hence the
    // redirection to "$@". The PDF and DVI files share a rule without commands that lists
    // everything they depend on; the separate rules after it add the commands. nonstopmode keeps
    // LaTeX from waiting for input at an error.
    t << "\n"
      << var("QUORDOCS_TEX") << ": \\\n"
      << "\t" << var("QUORLATEX_PL") << " \\\n"
      << "\t" << var("QUORDOCS_PM") << "\n"
      << "\tperl -I\"$(<D)\" \"$<\" >\"$@\"\n"
      << "\n"
      << var("QUORSTRUCTURE_TEX") << ": \\\n"
      << "\t" << var("QUORLATEXSTRUCTURE_PL") << " \\\n"
      << "\t" << var("QUORSTRUCTURE_PM") << "\n"
      << "\tperl -I\"$(<D)\" \"$<\" >\"$@\"\n"
      << "\n"
      << var("QUORLATEX_PDF") << " \\\n"
      << var("QUORLATEX_DVI") << ": \\\n"
      << "\t" << var("QUORLATEX_TEX") << " \\\n"
      << "\t" << var("QUORFORMAT_TEX") << " \\\n"
      << "\t" << var("QUORSTRUCTURE_TEX") << " \\\n"
      << "\t" << var("QUORDOCS_TEX") << "\n"
      << "\n"
      << var("QUORLATEX_PDF") << ": \\\n"
      << "\t" << var("QUORLATEX_TEX") << "\n"
      << "\tpdflatex -interaction=nonstopmode \"$<\"\n"
      << "\n"
      << var("QUORLATEX_DVI") << ": \\\n"
      << "\t" << var("QUORLATEX_TEX") << "\n"
      << "\tlatex -interaction=nonstopmode \"$<\"\n";
  }
  return true;
}

// This description drives both scripts: one turns each descriptor into a default TeX macro, the
// other walks it in step with the data. Data under a key not described here is skipped by that
// walk, so a new key needs a descriptor before it can reach the document. The descriptor names
// become TeX macro names, and the layout writes many of them out, as in \fieldFileName; they must
// consist of letters and match the spelling used in generateQuorFormatTex().
bool PerlModGenerator::generateQuorStructurePM()
{
  QFile quorStructurePM;
  if (!createOutputFile(quorStructurePM, pathQuorStructurePM)) return false;

  FTextStream t(&quorStructurePM);
  // memberlist() builds the descriptor shared by all kinds of members from a name prefix:
  // "FileFunction" gives the hash FileFunctions, whose list FileFunctionList holds hashes
  // FileFunction with strings such as FileFunctionName. The braces in ${prefix}s are needed, since
  // $prefixs would be another variable. The text has no package line, so $quorstructure lands in
  // main, where the scripts read it, and the closing "1;" is the true value that "use" demands of
  // a module.
  t << "# The structure of the data in QuorDocs.pm: every node is described by a list of\n"
       "# its kind (\"string\", \"doc\", \"hash\" or \"list\"), its name and, for a hash, the\n"
       "# descriptors of its keys or, for a list, the descriptor of its elements.\n"
       "\n"
       "sub memberlist($) {\n"
       "    my $prefix = $_[0];\n"
       "    return\n"
       "\t[ \"hash\", \"${prefix}s\",\n"
       "\t  {\n"
       "\t    members =>\n"
       "\t      [ \"list\", \"${prefix}List\",\n"
       "\t\t[ \"hash\", \"$prefix\",\n"
       "\t\t  {\n"
       "\t\t    kind => [ \"string\", \"${prefix}Kind\" ],\n"
       "\t\t    name => [ \"string\", \"${prefix}Name\" ],\n"
       "\t\t    static => [ \"string\", \"${prefix}Static\" ],\n"
       "\t\t    virtualness => [ \"string\", \"${prefix}Virtualness\" ],\n"
       "\t\t    protection => [ \"string\", \"${prefix}Protection\" ],\n"
       "\t\t    type => [ \"string\", \"${prefix}Type\" ],\n"
       "\t\t    parameters =>\n"
       "\t\t      [ \"list\", \"${prefix}Params\",\n"
       "\t\t\t[ \"hash\", \"${prefix}Param\",\n"
       "\t\t\t  {\n"
       "\t\t\t    declaration_name => [ \"string\", \"${prefix}ParamName\" ],\n"
       "\t\t\t    type => [ \"string\", \"${prefix}ParamType\" ],\n"
       "\t\t\t  },\n"
       "\t\t\t],\n"
       "\t\t      ],\n"
       "\t\t    detailed =>\n"
       "\t\t      [ \"hash\", \"${prefix}Detailed\",\n"
       "\t\t\t{\n"
       "\t\t\t  doc => [ \"doc\", \"${prefix}DetailedDoc\" ],\n"
       "\t\t\t  return => [ \"doc\", \"${prefix}Return\" ],\n"
       "\t\t\t  see => [ \"doc\", \"${prefix}See\" ],\n"
       "\t\t\t  params =>\n"
       "\t\t\t    [ \"list\", \"${prefix}PDBlocks\",\n"
       "\t\t\t      [ \"hash\", \"${prefix}PDBlock\",\n"
       "\t\t\t\t{\n"
       "\t\t\t\t  parameters =>\n"
       "\t\t\t\t    [ \"list\", \"${prefix}PDParams\",\n"
       "\t\t\t\t      [ \"hash\", \"${prefix}PDParam\",\n"
       "\t\t\t\t\t{\n"
       "\t\t\t\t\t  name => [ \"string\", \"${prefix}PDParamName\" ],\n"
       "\t\t\t\t\t},\n"
       "\t\t\t\t      ],\n"
       "\t\t\t\t    ],\n"
       "\t\t\t\t  doc => [ \"doc\", \"${prefix}PDDoc\" ],\n"
       "\t\t\t\t},\n"
       "\t\t\t      ],\n"
       "\t\t\t    ],\n"
       "\t\t\t},\n"
       "\t\t      ],\n"
       "\t\t  },\n"
       "\t\t],\n"
       "\t      ],\n"
       "\t  },\n"
       "\t];\n"
       "}\n"
       "\n"
       "$quorstructure =\n"
       "    [ \"hash\", \"Root\",\n"
       "      {\n"
       "\tfiles =>\n"
       "\t  [ \"list\", \"Files\",\n"
       "\t    [ \"hash\", \"File\",\n"
       "\t      {\n"
       "\t\tname => [ \"string\", \"FileName\" ],\n"
       "\t\ttypedefs => memberlist(\"FileTypedef\"),\n"
       "\t\tvariables => memberlist(\"FileVariable\"),\n"
       "\t\tfunctions => memberlist(\"FileFunction\"),\n"
       "\t\tdetailed =>\n"
       "\t\t  [ \"hash\", \"FileDetailed\",\n"
       "\t\t    {\n"
       "\t\t      doc => [ \"doc\", \"FileDetailedDoc\" ],\n"
       "\t\t    },\n"
       "\t\t  ],\n"
       "\t      },\n"
       "\t    ],\n"
       "\t  ],\n"
       "\tpages =>\n"
       "\t  [ \"list\", \"Pages\",\n"
       "\t    [ \"hash\", \"Page\",\n"
       "\t      {\n"
       "\t\tname => [ \"string\", \"PageName\" ],\n"
       "\t\tdetailed =>\n"
       "\t\t  [ \"hash\", \"PageDetailed\",\n"
       "\t\t    {\n"
       "\t\t      doc => [ \"doc\", \"PageDetailedDoc\" ],\n"
       "\t\t    },\n"
       "\t\t  ],\n"
       "\t      },\n"
       "\t    ],\n"
       "\t  ],\n"
       "\tclasses =>\n"
       "\t  [ \"list\", \"Classes\",\n"
       "\t    [ \"hash\", \"Class\",\n"
       "\t      {\n"
       "\t\tname => [ \"string\", \"ClassName\" ],\n"
       "\t\tpublic_typedefs => memberlist(\"ClassPublicTypedef\"),\n"
       "\t\tpublic_methods => memberlist(\"ClassPublicMethod\"),\n"
       "\t\tpublic_members => memberlist(\"ClassPublicMember\"),\n"
       "\t\tprotected_typedefs => memberlist(\"ClassProtectedTypedef\"),\n"
       "\t\tprotected_methods => memberlist(\"ClassProtectedMethod\"),\n"
       "\t\tprotected_members => memberlist(\"ClassProtectedMember\"),\n"
       "\t\tprivate_typedefs => memberlist(\"ClassPrivateTypedef\"),\n"
       "\t\tprivate_methods => memberlist(\"ClassPrivateMethod\"),\n"
       "\t\tprivate_members => memberlist(\"ClassPrivateMember\"),\n"
       "\t\tdetailed =>\n"
       "\t\t  [ \"hash\", \"ClassDetailed\",\n"
       "\t\t    {\n"
       "\t\t      doc => [ \"doc\", \"ClassDetailedDoc\" ],\n"
       "\t\t    },\n"
       "\t\t  ],\n"
       "\t      },\n"
       "\t    ],\n"
       "\t  ],\n"
       "\tgroups =>\n"
       "\t  [ \"list\", \"Groups\",\n"
       "\t    [ \"hash\", \"Group\",\n"
       "\t      {\n"
       "\t\tname => [ \"string\", \"GroupName\" ],\n"
       "\t\ttitle => [ \"string\", \"GroupTitle\" ],\n"
       "\t\tfiles =>\n"
       "\t\t  [ \"list\", \"Files\",\n"
       "\t\t    [ \"hash\", \"File\",\n"
       "\t\t      {\n"
       "\t\t        name => [ \"string\", \"Filename\" ]\n"
       "\t\t      }\n"
       "\t\t    ],\n"
       "\t\t  ],\n"
       "\t\tclasses =>\n"
       "\t\t  [ \"list\", \"Classes\",\n"
       "\t\t    [ \"hash\", \"Class\",\n"
       "\t\t      {\n"
       "\t\t        name => [ \"string\", \"Classname\" ]\n"
       "\t\t      }\n"
       "\t\t    ],\n"
       "\t\t  ],\n"
       "\t\tnamespaces =>\n"
       "\t\t  [ \"list\", \"Namespaces\",\n"
       "\t\t    [ \"hash\", \"Namespace\",\n"
       "\t\t      {\n"
       "\t\t        name => [ \"string\", \"NamespaceName\" ]\n"
       "\t\t      }\n"
       "\t\t    ],\n"
       "\t\t  ],\n"
       "\t\tpages =>\n"
       "\t\t  [ \"list\", \"Pages\",\n"
       "\t\t    [ \"hash\", \"Page\",\n"
       "\t\t      {\n"
       "\t\t        title => [ \"string\", \"PageName\" ]\n"
       "\t\t      }\n"
       "\t\t    ],\n"
       "\t\t  ],\n"
       "\t\tgroups =>\n"
       "\t\t  [ \"list\", \"Groups\",\n"
       "\t\t    [ \"hash\", \"Group\",\n"
       "\t\t      {\n"
       "\t\t        title => [ \"string\", \"GroupName\" ]\n"
       "\t\t      }\n"
       "\t\t    ],\n"
       "\t\t  ],\n"
       "\t\tfunctions => memberlist(\"GroupFunction\"),\n"
       "\t\tdetailed =>\n"
       "\t\t  [ \"hash\", \"GroupDetailed\",\n"
       "\t\t    {\n"
       "\t\t      doc => [ \"doc\", \"GroupDetailedDoc\" ],\n"
       "\t\t    },\n"
       "\t\t  ],\n"
       "\t      }\n"
       "\t    ],\n"
       "\t  ],\n"
       "      },\n"
       "    ];\n"
       "\n"
       "1;\n";
  return true;
}

// Writes the script whose output defines a default macro for every descriptor;
// generateQuorFormatTex() reads that output in before it sets the layout.
bool PerlModGenerator::generateQuorLatexStructurePL()
{
  QFile file;
  if (!createOutputFile(file, pathQuorLatexStructurePL)) return false;

  FTextStream t(&file);
  // process() recurses before it prints. For the page list this gives \DocNode{PageDetailedDoc},
  // \HashNode{PageDetailed}, \StringNode{PageName}, \HashNode{Page} and \ListNode{Pages}, in this
  // order. Sorting the keys keeps the output the same from run to run, as Perl's own hash order is
  // not fixed. The "%" at the end of a line stops TeX from reading the line break as a space.
  t << "use QuorStructure;\n"
       "\n"
       "# Prints one \\...Node line per descriptor, the descriptors below a node first.\n"
       "sub process($) {\n"
       "\tmy $node = $_[0];\n"
       "\tmy ($type, $name) = @$node[0, 1];\n"
       "\tmy $command;\n"
       "\tif ($type eq \"string\") { $command = \"String\" }\n"
       "\telsif ($type eq \"doc\") { $command = \"Doc\" }\n"
       "\telsif ($type eq \"hash\") {\n"
       "\t\t$command = \"Hash\";\n"
       "\t\tfor my $key (sort keys %{$$node[2]}) {\n"
       "\t\t\tprocess($$node[2]{$key});\n"
       "\t\t}\n"
       "\t}\n"
       "\telsif ($type eq \"list\") {\n"
       "\t\t$command = \"List\";\n"
       "\t\tprocess($$node[2]);\n"
       "\t}\n"
       "\tprint \"\\\\\", $command, \"Node{\", $name, \"}%\\n\";\n"
       "}\n"
       "\n"
       "process($quorstructure);\n";
  return true;
}

// In the script, generate() walks data and structure together. A hash defines one \field macro per
// described key and then calls its own macro. A page with only the name "a_b" gives
// \Defcs{fieldPageDetailed}{}, \Defcs{fieldPageName}{\PageName{a\_b}} and \Page. Absent keys are
// defined as empty, so the value of the previous element does not linger and \IfEmpty can test for
// them. Empty lists and docs print nothing for the same reason. A list puts its Sep macro between
// elements, not after the last.
bool PerlModGenerator::generateQuorLatexPL()
{
  QFile file;
  if (!createOutputFile(file, pathQuorLatexPL)) return false;

  // generate_doc() prints style changes as switches, not groups. Bold, italic and code act on
  // series, shape and family, so ending one leaves the others in force. The "{}" after a switch or
  // symbol ends the command name, which would otherwise swallow a following space or run into the
  // next letter.
  FTextStream t(&file);
  // latex_quote() must replace backslashes first, because the later steps insert some: "a_b"
  // becomes "a\_b", and a backslash step after that would spoil it. The characters that take a
  // plain backslash, braces among them, come last; the earlier replacements contain none of them,
  // so nothing is escaped twice. The space after names like \textless ends the command and is not
  // printed.
  t << "use QuorStructure;\n"
       "use QuorDocs;\n"
       "\n"
       "sub latex_quote($) {\n"
       "\tmy $text = $_[0];\n"
       "\t$text =~ s/\\\\/\\\\textbackslash /g;\n"
       "\t$text =~ s/\\|/\\\\textbar /g;\n"
       "\t$text =~ s/</\\\\textless /g;\n"
       "\t$text =~ s/>/\\\\textgreater /g;\n"
       "\t$text =~ s/~/\\\\textasciitilde /g;\n"
       "\t$text =~ s/\\^/\\\\textasciicircum /g;\n"
       "\t$text =~ s/[\\$&%#_{}]/\\\\$&/g;\n"
       "\tprint $text;\n"
       "}\n"
       "\n"
       "sub generate_doc($) {\n"
       "\tmy $doc = $_[0];\n"
       "\tfor my $item (@$doc) {\n"
       "\t\t# a parameter section stands in the list as its bare key and its list\n"
       "\t\tnext unless ref($item) eq \"HASH\";\n"
       "\t\tmy $type = $$item{type};\n"
       "\t\tif ($type eq \"text\") {\n"
       "\t\t\tlatex_quote($$item{content});\n"
       "\t\t} elsif ($type eq \"parbreak\") {\n"
       "\t\t\tprint \"\\n\\n\";\n"
       "\t\t} elsif ($type eq \"style\") {\n"
       "\t\t\tmy $style = $$item{style};\n"
       "\t\t\tif ($$item{enable} eq \"yes\") {\n"
       "\t\t\t\tif ($style eq \"bold\") { print '\\bfseries'; }\n"
       "\t\t\t\tif ($style eq \"italic\") { print '\\itshape'; }\n"
       "\t\t\t\tif ($style eq \"code\") { print '\\ttfamily'; }\n"
       "\t\t\t} else {\n"
       "\t\t\t\tif ($style eq \"bold\") { print '\\mdseries'; }\n"
       "\t\t\t\tif ($style eq \"italic\") { print '\\upshape'; }\n"
       "\t\t\t\tif ($style eq \"code\") { print '\\rmfamily'; }\n"
       "\t\t\t}\n"
       "\t\t\tprint '{}';\n"
       "\t\t} elsif ($type eq \"symbol\") {\n"
       "\t\t\tmy $symbol = $$item{symbol};\n"
       "\t\t\tif ($symbol eq \"copyright\") { print '\\copyright'; }\n"
       "\t\t\telsif ($symbol eq \"szlig\") { print '\\ss'; }\n"
       "\t\t\tprint '{}';\n"
       "\t\t} elsif ($type eq \"accent\") {\n"
       "\t\t\tmy ($accent) = $$item{accent};\n"
       "\t\t\tif ($accent eq \"umlaut\") { print '\\\"'; }\n"
       "\t\t\telsif ($accent eq \"acute\") { print '\\\\\\''; }\n"
       "\t\t\telsif ($accent eq \"grave\") { print '\\`'; }\n"
       "\t\t\telsif ($accent eq \"circ\") { print '\\^'; }\n"
       "\t\t\telsif ($accent eq \"tilde\") { print '\\~'; }\n"
       "\t\t\telsif ($accent eq \"cedilla\") { print '\\c'; }\n"
       "\t\t\telsif ($accent eq \"ring\") { print '\\r'; }\n"
       "\t\t\tprint \"{\" . $$item{letter} . \"}\";\n"
       "\t\t} elsif ($type eq \"list\") {\n"
       "\t\t\tmy $env = ($$item{style} eq \"ordered\") ? \"enumerate\" : \"itemize\";\n"
       "\t\t\tprint \"\\n\\\\begin{\" . $env .\"}\";\n"
       "\t\t\tfor my $subitem (@{$$item{content}}) {\n"
       "\t\t\t\tprint \"\\n\\\\item \";\n"
       "\t\t\t\tgenerate_doc($subitem);\n"
       "\t\t\t}\n"
       "\t\t\tprint \"\\n\\\\end{\" . $env .\"}\";\n"
       "\t\t} elsif ($type eq \"url\") {\n"
       "\t\t\tlatex_quote($$item{content});\n"
       "\t\t}\n"
       "\t}\n"
       "}\n"
       "\n"
       "sub generate($$) {\n"
       "\tmy ($item, $node) = @_;\n"
       "\tmy ($type, $name) = @$node[0, 1];\n"
       "\tif ($type eq \"string\") {\n"
       "\t\tprint \"\\\\\" . $name . \"{\";\n"
       "\t\tlatex_quote($item);\n"
       "\t\tprint \"}\";\n"
       "\t} elsif ($type eq \"doc\") {\n"
       "\t\tif (@$item) {\n"
       "\t\t\tprint \"\\\\\" . $name . \"{\";\n"
       "\t\t\tgenerate_doc($item);\n"
       "\t\t\tprint \"}%\\n\";\n"
       "\t\t}\n"
       "\t} elsif ($type eq \"hash\") {\n"
       "\t\tmy ($key, $value);\n"
       "\t\tfor my $key (sort keys %{$$node[2]}) {\n"
       "\t\t\tmy $subnode = $$node[2]{$key};\n"
       "\t\t\tmy $subname = $$subnode[1];\n"
       "\t\t\tprint \"\\\\Defcs{field\" . $subname . \"}{\";\n"
       "\t\t\tif ($$item{$key}) {\n"
       "\t\t\t\tgenerate($$item{$key}, $subnode);\n"
       "\t\t\t}\n"
       "\t\t\tprint \"}%\\n\";\n"
       "\t\t}\n"
       "\t\tprint \"\\\\\" . $name . \"%\\n\";\n"
       "\t} elsif ($type eq \"list\") {\n"
       "\t\tmy $index = 0;\n"
       "\t\tif (@$item) {\n"
       "\t\t\tprint \"\\\\\" . $name . \"{%\\n\";\n"
       "\t\t\tfor my $subitem (@$item) {\n"
       "\t\t\t\tif ($index) {\n"
       "\t\t\t\t\tprint \"\\\\\" . $name . \"Sep%\\n\";\n"
       "\t\t\t\t}\n"
       "\t\t\t\tgenerate($subitem, $$node[2]);\n"
       "\t\t\t\t$index++;\n"
       "\t\t\t}\n"
       "\t\t\tprint \"}%\\n\";\n"
       "\t\t}\n"
       "\t}\n"
       "}\n"
       "\n"
       "generate($quordocs, $quorstructure);\n";
  return true;
}

// The main document. The format file comes first because the data is written in terms of its
// \Defcs and node macros. Reading the data only defines macros and prints nothing; \EmitQuorDocs
// then sets the text.
bool PerlModGenerator::generateQuorLatexTex()
{
  QFile file;
  if (!createOutputFile(file, pathQuorLatexTex)) return false;

  FTextStream t(&file);
  // hyphenat with "none" turns hyphenation off, and \sloppy lets the spaces stretch further to
  // make up for it.
  t << "\\documentclass[a4paper,12pt]{article}\n"
       "\\usepackage[utf8]{inputenc}\n"
       "\\usepackage[none]{hyphenat}\n"
       "\\usepackage[T1]{fontenc}\n"
       "\\usepackage{hyperref}\n"
       "\\usepackage{times}\n"
       "\n"
       "\\input{quorformat}\n"
       "\n"
       "\\begin{document}\n"
       "  \\input{"
    << pathQuorDocsTex
    << "}\n"
       "  \\sloppy\n"
       "  \\EmitQuorDocs\n"
       "\\end{document}\n";
  return true;
}

// The order inside this file is fixed. The Node macros must exist before the structure file is
// read, as that file consists of calls to them. The layout must follow it, or the defaults would
// overwrite the macros that the layout redefines, such as \File and \Class.
bool PerlModGenerator::generateQuorFormatTex()
{
  QFile file;
  if (!createOutputFile(file, pathQuorFormatTex)) return false;

  // A trace of \Zone: entered with \ZoneHits at 4, it saves 4 under its depth; if the trial run
  // finds two documented members the count is 6, and 6 > 4 lets the contents out. Within the trial
  // run of an outer zone they stay back, but the global count still tells that zone of the find.
  // TeX does not see \IfEmpty as a conditional in text it skips, so a bare \IfEmpty...\fi in the
  // third argument would end the skipping early; \FileZoneEmit and \ClassZoneEmit keep theirs
  // inside a macro.
  FTextStream t(&file);
  // \Defcs defines a macro whose name is put together from text. It makes the macro \long because
  // documentation may hold paragraph breaks, and \Empty has to be \long too: \ifx compares that
  // property as well as the contents, so \IfEmpty would otherwise never be true. The fields of a
  // nested hash are defined only when the field holding it is run, which is why \Member calls the
  // Detailed field before it tests DetailedDoc. Typedefs and variables have no Extras macro;
  // \csname then yields \relax, which prints nothing.
  t << "\\def\\Defcs#1{\\long\\expandafter\\def\\csname#1\\endcsname}\n"
       "\\long\\def\\Empty{}\n"
       "\\def\\IfEmpty#1{\\expandafter\\ifx\\csname#1\\endcsname\\Empty}\n"
       "\n"
       "\\def\\StringNode#1{\\Defcs{#1}##1{##1}}\n"
       "\\def\\DocNode#1{\\Defcs{#1}##1{##1}}\n"
       "\\def\\ListNode#1{\\Defcs{#1}##1{##1}\\Defcs{#1Sep}{}}\n"
       "\\def\\HashNode#1{\\Defcs{#1}{}}\n"
       "\n"
       "\\input{"
    << pathQuorStructureTex
    << "}\n"
       "\n"
       // The layout: the hash macros defined empty above are given their look here.
       "\\newbox\\BoxA\n"
       "\\newdimen\\DimenA\n"
       "\\newdimen\\DimenB\n"
       "\\newcount\\ZoneDepth\n"
       "\\newcount\\ZoneHits\n"
       "\\newif\\ifZoneTest\n"
       "\n"
       "\\def\\Cs#1{\\csname#1\\endcsname}\n"
       "\\def\\Letcs#1{\\expandafter\\let\\csname#1\\endcsname}\n"
       "\\long\\def\\Heading#1{\\vskip 4mm\\relax\\textbf{#1}}\n"
       "\\long\\def\\See#1{\\begin{flushleft}\\Heading{See also: }#1\\end{flushleft}}\n"
       "\\long\\def\\Frame#1{\\vskip 3mm\\relax\\fbox{\\parbox{0.95\\linewidth}{#1}}\\par}\n"
       "\n"
       // A zone emits its heading and contents only when its test finds something with
       // documentation; the test runs the contents into a box that is thrown away, counting
       // what it finds, and the count before it is kept per nesting depth.
       "\\def\\ZoneFound{\\global\\advance\\ZoneHits by 1\\relax}\n"
       "\\long\\def\\Zone#1#2#3{%\n"
       "  \\Defcs{#1}{%\n"
       "    \\global\\advance\\ZoneDepth by 1\\relax\n"
       "    \\expandafter\\xdef\\csname ZoneSave\\the\\ZoneDepth\\endcsname{\\the\\ZoneHits}%\n"
       "    \\begingroup\\ZoneTesttrue\\setbox\\BoxA\\vbox{#2}\\endgroup\n"
       "    \\ifnum\\ZoneHits>\\Cs{ZoneSave\\the\\ZoneDepth}\\relax\n"
       "      \\ifZoneTest\\else #3\\fi\n"
       "    \\fi\n"
       "    \\global\\advance\\ZoneDepth by -1\\relax}}\n"
       "\n"
       // #1: the member's prefix; #2: what stands before its documentation.
       "\\long\\def\\Member#1#2{%\n"
       "  \\Cs{field#1Detailed}%\n"
       "  \\IfEmpty{field#1DetailedDoc}\\else\n"
       "    \\ifZoneTest\\ZoneFound\\else\n"
       "      \\Frame{#2\\par\\Cs{field#1DetailedDoc}\\Cs{#1Extras}}%\n"
       "    \\fi\n"
       "  \\fi}\n"
       "\n"
       "\\def\\MemberListZone#1#2{%\n"
       "  \\Zone{#1s}{\\Cs{field#1List}}{\\Heading{#2}\\par\\Cs{field#1List}\\par}}\n"
       "\n"
       "\\def\\TypedefMemberList#1#2{%\n"
       "  \\Defcs{#1}{\\Member{#1}{\\textbf{typedef} \\Cs{field#1Type} "
       "\\textbf{\\Cs{field#1Name}}}}%\n"
       "  \\MemberListZone{#1}{#2}}\n"
       "\n"
       "\\def\\VariableMemberList#1#2{%\n"
       "  \\Defcs{#1}{\\Member{#1}{\\Cs{field#1Type} \\textbf{\\Cs{field#1Name}}}}%\n"
       "  \\MemberListZone{#1}{#2}}\n"
       "\n"
       "\\def\\FunctionMemberList#1#2{%\n"
       "  \\Defcs{#1PDParamName}##1{\\textit{##1}}%\n"
       "  \\Defcs{#1PDParam}{\\Cs{field#1PDParamName}}%\n"
       "  \\Defcs{#1PDParamsSep}{, }%\n"
       "  \\Defcs{#1PDBlocksSep}{\\\\}%\n"
       "  \\Defcs{#1PDBlocks}##1{%\n"
       "    \\Heading{Parameters:}\\vskip 1.5mm\\relax\n"
       "    \\DimenA0pt\\relax\n"
       "    \\begin{tabular}{p{0.3\\linewidth}p{0.6\\linewidth}}##1\\end{tabular}}%\n"
       "  \\Defcs{#1PDBlock}{\\Cs{field#1PDParams}&\\Cs{field#1PDDoc}}%\n"
       "  \\Defcs{#1ParamName}##1{\\textit{##1}}%\n"
       "  \\Defcs{#1Param}{\\Cs{field#1ParamType}{} \\Cs{field#1ParamName}}%\n"
       "  \\Defcs{#1ParamsSep}{, }%\n"
       "  \\Defcs{#1Extras}{%\n"
       "    \\Cs{field#1PDBlocks}%\n"
       "    \\IfEmpty{field#1Return}\\else\\par\\Heading{Returns: }\\Cs{field#1Return}\\fi\n"
       "    \\IfEmpty{field#1See}\\else\\See{\\Cs{field#1See}}\\fi}%\n"
       "  \\Defcs{#1}{\\Member{#1}{%\n"
       "    \\Cs{field#1Type} \\textbf{\\Cs{field#1Name}}(\\Cs{field#1Params})}}%\n"
       "  \\MemberListZone{#1}{#2}}\n"
       "\n"
       "\\TypedefMemberList{FileTypedef}{Typedefs}\n"
       "\\VariableMemberList{FileVariable}{Variables}\n"
       "\\FunctionMemberList{FileFunction}{Functions}\n"
       "\\Zone{File}{\\FileZoneTest}{\\FileZoneEmit}\n"
       "\\def\\FileZoneTest{\\fieldFileDetailed\\IfEmpty{fieldFileDetailedDoc}"
       "\\else\\ZoneFound\\fi\n"
       "  \\fieldFileTypedefs\\fieldFileVariables\\fieldFileFunctions}\n"
       "\\def\\FileZoneEmit{\\subsection*{File \\fieldFileName}%\n"
       "  \\fieldFileDetailed\\IfEmpty{fieldFileDetailedDoc}\\else\\fieldFileDetailedDoc\\par\\fi\n"
       "  \\fieldFileTypedefs\\fieldFileVariables\\fieldFileFunctions}\n"
       "\n"
       "\\TypedefMemberList{ClassPublicTypedef}{Public Typedefs}\n"
       "\\FunctionMemberList{ClassPublicMethod}{Public Methods}\n"
       "\\VariableMemberList{ClassPublicMember}{Public Members}\n"
       "\\TypedefMemberList{ClassProtectedTypedef}{Protected Typedefs}\n"
       "\\FunctionMemberList{ClassProtectedMethod}{Protected Methods}\n"
       "\\VariableMemberList{ClassProtectedMember}{Protected Members}\n"
       "\\TypedefMemberList{ClassPrivateTypedef}{Private Typedefs}\n"
       "\\FunctionMemberList{ClassPrivateMethod}{Private Methods}\n"
       "\\VariableMemberList{ClassPrivateMember}{Private Members}\n"
       "\\Zone{Class}{\\ClassZoneTest}{\\ClassZoneEmit}\n"
       "\\def\\ClassMembers{\\fieldClassPublicTypedefs\\fieldClassPublicMembers"
       "\\fieldClassPublicMethods\n"
       "  \\fieldClassProtectedTypedefs\\fieldClassProtectedMembers\\fieldClassProtectedMethods\n"
       "  \\fieldClassPrivateTypedefs\\fieldClassPrivateMembers\\fieldClassPrivateMethods}\n"
       "\\def\\ClassZoneTest{\\fieldClassDetailed\\IfEmpty{fieldClassDetailedDoc}\\else"
       "\\ZoneFound\\fi\n"
       "  \\ClassMembers}\n"
       "\\def\\ClassZoneEmit{\\subsection*{Class \\fieldClassName}%\n"
       "  \\fieldClassDetailed\\IfEmpty{fieldClassDetailedDoc}\\else\\fieldClassDetailedDoc"
       "\\par\\fi\n"
       "  \\ClassMembers}\n"
       "\n"
       "\\Zone{Page}{\\fieldPageDetailed\\IfEmpty{fieldPageDetailedDoc}\\else\\ZoneFound\\fi}%\n"
       "  {\\subsection*{\\fieldPageName}\\fieldPageDetailed\\fieldPageDetailedDoc\\par}\n"
       "\n"
       "\\Zone{AllPages}{\\fieldPages}{\\section{Pages}\\fieldPages}\n"
       "\\Zone{AllFiles}{\\fieldFiles}{\\section{Files}\\fieldFiles}\n"
       "\\Zone{AllClasses}{\\fieldClasses}{\\section{Classes}\\fieldClasses}\n"
       "\n"
       "\\newlength{\\QuorSavedParskip}\n"
       "\\newlength{\\QuorSavedParindent}\n"
       "\\newlength{\\QuorSavedFboxrule}\n"
       "\\def\\EmitQuorDocs{%\n"
       "  \\setlength{\\QuorSavedParskip}{\\parskip}%\n"
       "  \\setlength{\\QuorSavedParindent}{\\parindent}%\n"
       "  \\setlength{\\QuorSavedFboxrule}{\\fboxrule}%\n"
       "  \\setlength{\\parskip}{0cm}%\n"
       "  \\setlength{\\parindent}{0cm}%\n"
       "  \\setlength{\\fboxrule}{1pt}%\n"
       "  \\AllPages\\AllFiles\\AllClasses\n"
       "  \\setlength{\\parskip}{\\QuorSavedParskip}%\n"
       "  \\setlength{\\parindent}{\\QuorSavedParindent}%\n"
       "  \\setlength{\\fboxrule}{\\QuorSavedFboxrule}%\n"
       "}\n";
  return true;
}
