// The option table: every section and option of the configuration, in the order in which the
// template and config.xml show them. Help texts are written as paragraphs and wrapped when the
// table is built, so rows stay readable here and the comments stay narrow in the template.
#include <cstring>

#include "config.h"
#include "portable.h"

namespace
{

// Holds the set of options as one constant table and turns it into option objects inside a Config.
// The kind of a row says which of its other columns have a meaning and which add function of
// Config it ends in. addConfigOptions() walks the table once from top to bottom, wraps the help
// text, creates the option with its default and widget type, and links it to the option it depends
// on. parseRange() and addEnumWords() take the range column apart for numbers and for
// enumerations. A new option therefore needs a row of its own, placed where it should be shown,
// and a new kind needs a case in the switch as well.
enum class Kind
{
  // Ends in addInfo() and creates no option, so a dependsOn in such a row would have no effect.
  // Options belong to a section by position alone: no column names the section, so moving a row
  // past a Section row puts it under another heading.
  Section, // name: title, def: one-line description, help unused
  // A null default, as for PROJECT_NUMBER, means that setDefaultValue() is not called. Some
  // defaults have a second home in Config::check(): HTML_FILE_EXTENSION starts as ".html" here and
  // is set to ".html" again there when it has been left empty, so a change of such a default has
  // to be made in both places.
  String,  // def: default text
  // Stored just like String; only the widget type differs. Nothing here looks at the disk:
  // Config::check() ends the program when the file of HTML_HEADER, HTML_FOOTER or LATEX_HEADER is
  // missing, while WARN_LOGFILE names a file that is still to be written and INPUT_FILTER holds a
  // command. A new row that needs its file to exist must be added to those checks.
  File,    // string naming a file
  // Stored like File, with the widget type for a directory. Defaults such as "html" and "latex"
  // are relative names, which their help texts place below OUTPUT_DIRECTORY. Nothing is created or
  // tested while the table is read.
  Dir,     // string naming a directory
  // A default written into def would be ignored, because the list case does not read that column.
  // FILE_PATTERNS, for example, gets its patterns in Config::check() when it is still empty then.
  // For such an option an empty list means "use the built-in one" and cannot be used to ask for no
  // patterns at all.
  List,    // lists start empty; their effective defaults come from the checks
  // The kind affects the widget type, not what an element may hold: a TAGFILES element may be a
  // plain file or have the form file=location. Code that reads such a list has to take the
  // elements apart itself.
  ListFile,
  // The directories are not tested when the option is made. For INCLUDE_PATH, Config::check()
  // later warns about each entry that does not exist and leaves it in the list.
  ListDir,
  // Used by INPUT and EXCLUDE. Config::check() tests the INPUT elements with exists() alone, so
  // that files and directories both pass, and an element that does not exist leads to a warning
  // and stays.
  ListFileDir,
  // Neither column may be null: def goes to addEnum() and range is read up to its end without a
  // test. The default should be one of the words, which nothing here verifies. A word cannot
  // contain a blank, which is why Chinese-Traditional is written with a hyphen.
  Enum, // def: default word, range: the allowed words separated by blanks
  // Neither column may be null, as both are read with atoi. The default should lie inside the
  // range: ConfigInt::convertStrToVal() tests only a text given for the option, so a default
  // outside the range would be used without a warning.
  Int,  // def: default number, range: "min..max"
  // The spelling in the table is exact: "yes" would count as false. That is stricter than
  // ConfigBool::convertStrToVal(), which accepts yes, true, 1 and all in any letter case. The
  // default for the file system's rule is recognised by its address, so a row has to name kFsCase
  // itself and not repeat its text.
  Bool, // def: "YES", "NO", or kFsCase for the file system's case rule
  // Only the name is read, and the other columns are null. These rows stand after the last
  // section's options, at the end of the table, and no option object comes back for them, so they
  // can have no default, help or dependency.
  Obsolete,
  // Only the name is used, as for Obsolete, but the row ends in a different function of Config.
  // The two rows of this kind, CLANG_ASSISTED_PARSING and CLANG_OPTIONS, stand among the options
  // of the source browser section instead of at the end.
  Disabled
};

// Default of a boolean that follows whether the file system tells upper and lower case apart.
const char kFsCase[] = "<case-sensitive file system>";

// One line of the table. The columns are plain pointers to constant texts that live as long as the
// program, so nothing is allocated for a row and nothing has to be freed. The table fills the
// members by position: five of the six have the same type, so exchanging two of them here, or two
// values in a row, would still compile and silently mix up the columns.
struct OptionRow
{
  // Decides how def and range are read: "4" is a number in an Int row, but would be an ordinary
  // text in a String row.
  Kind kind;
  // Other code asks for an option by this name and by its type, as Config::check() does with
  // Config_getEnum("PAPER_TYPE") and Config_getList("INPUT"). Renaming a row, or moving it to a
  // kind with another value type, has to be followed there. For a Section row it is the title
  // instead.
  const char *name;
  // Always text, converted only when the option is created. Null is allowed for strings, files and
  // directories, where it means no default, and for lists, which do not use it. Enum, Int and Bool
  // rows must give one.
  const char *def;
  // Read only for Enum and Int rows, in two different notations: words separated by blanks for the
  // first, "min..max" for the second. The other rows leave it null.
  const char *range;
  // Names the direct parent only: CHM_FILE gives GENERATE_HTMLHELP, whose own row gives
  // GENERATE_HTML. There is room for one name, so a second condition can only be told in the help
  // text; INCLUDE_GRAPH depends on HAVE_DOT here and mentions SEARCH_INCLUDES in its help. Null
  // means that the option depends on nothing.
  const char *dependsOn;
  // The pieces of a text are joined by the compiler with nothing in between, so a piece that is
  // continued needs a blank at its end or two words run together. Line ends in the table have no
  // meaning, as wrapHelp() sets its own. Ranges and defaults are repeated here by hand: changing
  // the range "1..16" or the default "4" of TAB_SIZE also means changing the last sentence of its
  // help.
  const char *help;
};

// Reverse-domain identifier shared by the documentation-set, help-project and plug-in ids.
#define QVX_BUNDLE_ID "org.quorvex.Project"

// An option named in a dependsOn column is a Bool row further up, so it has been added by the time
// a dependent row is reached; keep that when moving rows. The encoding option comes first because,
// by its help text, it acts on the texts that follow it. QVX_BUNDLE_ID has to be a macro, since
// the help texts paste it between string literals, which a constant variable does not allow. It is
// also the default of DOCSET_BUNDLE_ID, QHP_NAMESPACE and ECLIPSE_DOC_ID, so one change reaches
// both the defaults and their descriptions.
const OptionRow g_optionTable[] = {
    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Project", "Project related configuration options", nullptr, nullptr, nullptr},
    {Kind::String, "RODAZAVI_DUROZIDA", "UTF-8", nullptr, nullptr,
     "The character encoding in which the rest of this configuration file is written. Every "
     "text that follows this option is converted from this encoding to UTF-8 when the file is "
     "read, and written back in it when the file is updated. Any name the iconv library knows "
     "may be used. The default is UTF-8."},
    {Kind::String, "PROJECT_NAME", "My Project", nullptr, nullptr,
     "A name for the project being documented. It is shown in the title of every generated "
     "page and in several other places. Put it in double quotes when it contains blanks. The "
     "default is \"My Project\"."},
    {Kind::String, "PROJECT_NUMBER", nullptr, nullptr, nullptr,
     "A project or revision number shown next to the project name, for example a release "
     "number or a version-control revision. It helps to tell apart documentation of different "
     "versions. Empty by default."},
    {Kind::String, "PROJECT_BRIEF", nullptr, nullptr, nullptr,
     "An optional one-line description of the project, shown at the top of every page below "
     "the project name. Keep it short. Empty by default."},
    {Kind::File, "PROJECT_LOGO", nullptr, nullptr, nullptr,
     "An image file shown as the logo in the header of the generated pages. The image should "
     "not be higher than about 55 pixels nor wider than about 200 pixels. It is copied into "
     "the output directory. Empty by default: no logo."},
    {Kind::Dir, "OUTPUT_DIRECTORY", nullptr, nullptr, nullptr,
     "The directory, relative or absolute, under which the output of every format is written, "
     "each format in a sub-directory of its own. A relative path is taken from the directory "
     "in which the program is started. When left empty, the current directory is used."},
    {Kind::Bool, "CREATE_SUBDIRS", "NO", nullptr, nullptr,
     "When YES, the output files of each format are spread over 4096 sub-directories (two "
     "levels) chosen by a hash of the file name, so that no directory holds too many files. "
     "This helps file systems that slow down with very large directories, at the cost of less "
     "readable paths. The default is NO."},
    {Kind::Enum, "OUTPUT_LANGUAGE", "English",
     "Afrikaans Arabic Brazilian Catalan Chinese Chinese-Traditional Croatian Czech Danish "
     "Dutch English Esperanto Farsi Finnish French German Greek Hungarian Italian Japanese "
     "Japanese-en Korean Korean-en Latvian Norwegian Macedonian Persian Polish Portuguese "
     "Romanian Russian Serbian Slovak Slovene Spanish Swedish Turkish Ukrainian Vietnamese",
     nullptr,
     "The language of all text the program generates itself: headings, labels, index titles "
     "and the like. Documentation comments are not translated. The names ending in \"-en\" use "
     "English words with that language's text layout. The default is English."},
    {Kind::Bool, "BRIEF_MEMBER_DESC", "YES", nullptr, nullptr,
     "When YES, the brief description of each member is shown after it in the member lists "
     "of files and classes. Set it to NO for shorter lists. The default is YES."},
    {Kind::Bool, "REPEAT_BRIEF", "YES", nullptr, nullptr,
     "When YES, the brief description is repeated in front of the detailed description. When "
     "NO, only the detailed text is shown there. If both this option and BRIEF_MEMBER_DESC are "
     "NO, brief descriptions are not shown at all. The default is YES."},
    {Kind::List, "ABBREVIATE_BRIEF", nullptr, nullptr, nullptr,
     "Phrases removed from the start of brief descriptions when the text is used to make "
     "short descriptions. When the phrase, followed by the name of the described entity, "
     "begins the text, it is dropped. When the list is empty, a built-in list of eleven "
     "phrases is used, such as \"The $name class\", \"is\", \"provides\", \"represents\" and "
     "\"the\"; $name stands for the entity's name."},
    {Kind::Bool, "ALWAYS_DETAILED_SEC", "NO", nullptr, nullptr,
     "When YES together with REPEAT_BRIEF, a detailed section is written for every entity "
     "even when it has only a brief description. The default is NO."},
    {Kind::Bool, "INLINE_INHERITED_MEMB", "NO", nullptr, nullptr,
     "When YES, the documentation of a class shows all inherited members (but not the "
     "constructors, destructors and assignment operators of its bases) as if they were its "
     "own. The default is NO."},
    {Kind::Bool, "FULL_PATH_NAMES", "YES", nullptr, nullptr,
     "When YES, file lists and file headers show the path of each file, shortened by "
     "STRIP_FROM_PATH. When NO, only the file name is shown, which may be ambiguous when "
     "two files share a name. The default is YES."},
    {Kind::List, "STRIP_FROM_PATH", nullptr, nullptr, "FULL_PATH_NAMES",
     "Path prefixes removed from the file paths that are shown. A relative prefix is taken "
     "from the directory in which the program is started. When the list is empty, the "
     "directory in which the program is started is stripped. Only used with FULL_PATH_NAMES "
     "set to YES."},
    {Kind::List, "STRIP_FROM_INC_PATH", nullptr, nullptr, nullptr,
     "Path prefixes removed from the include path shown in a class's documentation, which "
     "tells the reader which header to include for the class. Without this option only the "
     "name of the header file is shown."},
    {Kind::Bool, "SHORT_NAMES", "NO", nullptr, nullptr,
     "When YES, output files get short, numbered names instead of names made from the "
     "documented entities. Use it for file systems that allow only short file names. The "
     "default is NO."},
    {Kind::Bool, "JAVADOC_AUTOBRIEF", "NO", nullptr, nullptr,
     "When YES, the first sentence of a JavaDoc-style comment (up to the first period "
     "followed by a blank) is taken as the brief description, without an explicit \\brief "
     "command. The default is NO."},
    {Kind::Bool, "QT_AUTOBRIEF", "NO", nullptr, nullptr,
     "When YES, the first sentence of a Qt-style comment (/*! ... */) is taken as the brief "
     "description, without an explicit \\brief command. The default is NO."},
    {Kind::Bool, "MULTILINE_CPP_IS_BRIEF", "NO", nullptr, nullptr,
     "When YES, a block of several //! or /// comment lines counts as a brief description "
     "rather than a detailed one, as older versions did. The default is NO."},
    {Kind::Bool, "INHERIT_DOCS", "YES", nullptr, nullptr,
     "When YES, an undocumented member that re-implements a documented one takes over the "
     "documentation of the member it re-implements. The default is YES."},
    {Kind::Bool, "SEPARATE_MEMBER_PAGES", "NO", nullptr, nullptr,
     "When YES, every member gets a page of its own instead of being documented on the page "
     "of the entity that holds it. The default is NO."},
    {Kind::Int, "TAB_SIZE", "4", "1..16", nullptr,
     "The number of columns between tab stops, used to expand tabs in code fragments and "
     "source listings. The range is 1 to 16; the default is 4."},
    {Kind::List, "ALIASES", nullptr, nullptr, nullptr,
     "Commands of your own for documentation comments, each given as \"name=value\". Writing "
     "\\name in a comment then means the same as writing the value. A name of the form "
     "name{n} takes n arguments, referred to as \\1 ... \\n in the value. Use \\n in a value "
     "for a new line. Empty by default."},
    {Kind::List, "TCL_SUBST", nullptr, nullptr, nullptr,
     "Word substitutions for Tcl sources, each given as \"word=replacement\". Every "
     "occurrence of the word is read as the replacement, which lets project-specific "
     "commands be treated like the keywords they stand for. Empty by default."},
    {Kind::Bool, "OPTIMIZE_OUTPUT_FOR_C", "NO", nullptr, nullptr,
     "Set to YES when the project consists of C sources only. The output then uses words "
     "that fit C, for example \"data structures\" instead of \"classes\", and leaves out "
     "lists that only make sense for C++. The default is NO."},
    {Kind::Bool, "OPTIMIZE_OUTPUT_JAVA", "NO", nullptr, nullptr,
     "Set to YES when the project consists of Java or Python sources. The output then uses "
     "package names and a layout that fit those languages. The default is NO."},
    {Kind::Bool, "OPTIMIZE_FOR_FORTRAN", "NO", nullptr, nullptr,
     "Set to YES when the project consists of Fortran sources. The output then uses words "
     "and a layout that fit Fortran. The default is NO."},
    {Kind::Bool, "OPTIMIZE_OUTPUT_VHDL", "NO", nullptr, nullptr,
     "Set to YES when the project consists of VHDL sources. The output then uses words and "
     "a layout that fit VHDL. The default is NO."},
    {Kind::List, "EXTENSION_MAPPING", nullptr, nullptr, nullptr,
     "Assigns a language to file extensions, each entry written as ext=language, for "
     "example inc=Fortran or f=C. The extension is given without its dot. The languages "
     "known are IDL, Java, Javascript, CSharp, C, C++, D, PHP, Objective-C, Python, Fortran "
     "(the fixed or free source form is told from each file), VHDL, Tcl, DBusXML and Md "
     "(Markdown). Entries override the built-in "
     "mapping; files with an unknown extension are read as C++. Empty by default."},
    {Kind::Bool, "MARKDOWN_SUPPORT", "YES", nullptr, nullptr,
     "When YES, documentation comments are also read as Markdown, so that headings, lists, "
     "emphasis, code spans and the like may be written in that notation. Turn it off only "
     "for backward compatibility. The default is YES."},
    {Kind::Bool, "AUTOLINK_SUPPORT", "YES", nullptr, nullptr,
     "When YES, words in documentation that name a documented class, file or namespace "
     "become links to it. A single word can be kept from linking by writing % in front of "
     "it. When NO, only explicit references make links. The default is YES."},
    {Kind::Bool, "BUILTIN_STL_SUPPORT", "NO", nullptr, nullptr,
     "When YES, the program knows the standard C++ containers and smart pointers, so that "
     "a member such as std::vector<Item> shows its relation to Item in inheritance and "
     "collaboration diagrams, without the library sources being part of the input. The "
     "default is NO."},
    {Kind::Bool, "CPP_CLI_SUPPORT", "NO", nullptr, nullptr,
     "Set to YES when the project uses C++/CLI, so that its extra keywords are recognised. "
     "The default is NO."},
    {Kind::Bool, "SIP_SUPPORT", "NO", nullptr, nullptr,
     "Set to YES when the project contains sip sources for Python bindings. They are read "
     "like C++ sources, except that inheritance without an access word is taken as public "
     "instead of private. The default is NO."},
    {Kind::Bool, "IDL_PROPERTY_SUPPORT", "YES", nullptr, nullptr,
     "When YES, a pair of IDL propget and propput methods is documented as one property. "
     "Set it to NO to document the methods on their own. The default is YES."},
    {Kind::Bool, "DISTRIBUTE_GROUP_DOC", "NO", nullptr, nullptr,
     "When YES and a member group uses grouping, the documentation of the group's first "
     "member is used for every other member of the group that has none of its own. The "
     "default is NO."},
    {Kind::Bool, "SUBGROUPING", "YES", nullptr, nullptr,
     "When YES, a member group made of members of one kind (all functions, say) is shown as "
     "a sub-group of that kind's list. When NO, such groups are listed on their own. The "
     "default is YES."},
    {Kind::Bool, "INLINE_GROUPED_CLASSES", "NO", nullptr, nullptr,
     "When YES, classes, structs and unions that belong to a group are documented inside "
     "that group's page instead of on pages of their own. The default is NO."},
    {Kind::Bool, "INLINE_SIMPLE_STRUCTS", "NO", nullptr, nullptr,
     "When YES, structs, classes and unions that have only public data fields and no other "
     "members are shown inside the documentation of their file, namespace or group, as long "
     "as that scope is documented. The default is NO: they get pages of their own."},
    {Kind::Bool, "TYPEDEF_HIDES_STRUCT", "NO", nullptr, nullptr,
     "When YES, a typedef of an anonymous struct, union or enum (as in \"typedef struct "
     "{...} Name;\") documents the type under the typedef's name, as if it were a struct "
     "called Name. The default is NO."},
    {Kind::Int, "LOOKUP_CACHE_SIZE", "0", "0..9", nullptr,
     "The size of the cache for symbol lookups, as a power of two: a value n gives 2^(16+n) "
     "entries, from 65536 at 0 up to about 33 million at 9. A larger cache speeds up large "
     "projects at the cost of memory; at the end of a run the program suggests a size when "
     "the cache was too small. The default is 0."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Build", "Build related configuration options", nullptr, nullptr, nullptr},
    {Kind::Bool, "EXTRACT_ALL", "NO", nullptr, nullptr,
     "When YES, every entity is treated as documented, even without a documentation "
     "comment; private members and static file members still follow EXTRACT_PRIVATE and "
     "EXTRACT_STATIC. Warnings about undocumented members are not given then. The default "
     "is NO."},
    {Kind::Bool, "EXTRACT_PRIVATE", "NO", nullptr, nullptr,
     "When YES, private members of classes are documented as well. The default is NO."},
    {Kind::Bool, "EXTRACT_PACKAGE", "NO", nullptr, nullptr,
     "When YES, members with package or internal scope are documented as well. The default "
     "is NO."},
    {Kind::Bool, "EXTRACT_STATIC", "NO", nullptr, nullptr,
     "When YES, static members of files are documented as well. The default is NO."},
    {Kind::Bool, "EXTRACT_LOCAL_CLASSES", "YES", nullptr, nullptr,
     "When YES, classes and structs defined locally in source files (not in headers) are "
     "documented. When NO, only classes from header files are. The default is YES."},
    {Kind::Bool, "EXTRACT_LOCAL_METHODS", "NO", nullptr, nullptr,
     "Objective-C only: when YES, methods that are defined in the implementation but not "
     "declared in the interface are documented as well. The default is NO."},
    {Kind::Bool, "EXTRACT_ANON_NSPACES", "NO", nullptr, nullptr,
     "When YES, the members of anonymous namespaces are documented, under a generated "
     "namespace name. When NO, anonymous namespaces are hidden. The default is NO."},
    {Kind::Bool, "HIDE_UNDOC_MEMBERS", "NO", nullptr, nullptr,
     "When YES, undocumented members of documented classes and files are left out of the "
     "member lists. It has no effect when EXTRACT_ALL is YES. The default is NO."},
    {Kind::Bool, "HIDE_UNDOC_CLASSES", "NO", nullptr, nullptr,
     "When YES, undocumented classes that would otherwise appear in the class hierarchy "
     "are hidden. It has no effect when EXTRACT_ALL is YES. The default is NO."},
    {Kind::Bool, "HIDE_FRIEND_COMPOUNDS", "NO", nullptr, nullptr,
     "When YES, friend declarations of classes, structs and unions are not shown. When NO, "
     "they are listed. The default is NO."},
    {Kind::Bool, "HIDE_IN_BODY_DOCS", "NO", nullptr, nullptr,
     "When YES, documentation comments found inside function bodies are ignored. When NO, "
     "they are added to the function's detailed description. The default is NO."},
    {Kind::Bool, "INTERNAL_DOCS", "NO", nullptr, nullptr,
     "When YES, documentation after an \\internal command is included in the output. When "
     "NO, it is left out. The default is NO."},
    {Kind::Bool, "CASE_SENSE_NAMES", kFsCase, nullptr, nullptr,
     "When YES, output file names keep upper-case letters. When NO, they are written in "
     "lower case, which is needed on file systems that do not tell upper and lower case "
     "apart, where two names differing only in case would otherwise clash. The default is "
     "YES on a case-sensitive file system and NO elsewhere."},
    {Kind::Bool, "HIDE_SCOPE_NAMES", "NO", nullptr, nullptr,
     "When YES, members of classes and namespaces are shown without their scope. When NO, "
     "the full qualified name is shown. The default is NO."},
    {Kind::Bool, "SHOW_INCLUDE_FILES", "YES", nullptr, nullptr,
     "When YES, the documentation of a file lists the files it includes. The default is "
     "YES."},
    {Kind::Bool, "FORCE_LOCAL_INCLUDES", "NO", nullptr, nullptr,
     "When YES, include files are shown in double quotes instead of angle brackets in the "
     "documentation. The default is NO."},
    {Kind::Bool, "INLINE_INFO", "YES", nullptr, nullptr,
     "When YES, inline members are marked with [inline] in the documentation. The default "
     "is YES."},
    {Kind::Bool, "SORT_MEMBER_DOCS", "YES", nullptr, nullptr,
     "When YES, the detailed documentation of members is sorted alphabetically by name. "
     "When NO, members appear in the order of declaration. The default is YES."},
    {Kind::Bool, "SORT_BRIEF_DOCS", "NO", nullptr, nullptr,
     "When YES, the brief member lists of files, namespaces and classes are sorted "
     "alphabetically by name. When NO, members appear in the order of declaration. Enum "
     "values always keep their order. The default is NO."},
    {Kind::Bool, "SORT_MEMBERS_CTORS_1ST", "NO", nullptr, nullptr,
     "When YES together with SORT_BRIEF_DOCS or SORT_MEMBER_DOCS, constructors and "
     "destructors are listed first in the sorted member lists. The default is NO."},
    {Kind::Bool, "SORT_GROUP_NAMES", "NO", nullptr, nullptr,
     "When YES, the hierarchy of groups is sorted by title. When NO, groups appear in the "
     "order in which they were defined. The default is NO."},
    {Kind::Bool, "SORT_BY_SCOPE_NAME", "NO", nullptr, nullptr,
     "When YES, the class list is sorted by fully qualified name, namespaces included. When "
     "NO, it is sorted by class name only. This also affects the alphabetical index when "
     "HIDE_SCOPE_NAMES is NO. The default is NO."},
    {Kind::Bool, "STRICT_PROTO_MATCHING", "NO", nullptr, nullptr,
     "When YES, a function definition is matched to its declaration only when the argument "
     "types match exactly; in doubtful cases the two are documented separately. When NO, "
     "a match on the number of arguments and the names of types is accepted. The default "
     "is NO."},
    {Kind::Bool, "GENERATE_TODOLIST", "YES", nullptr, nullptr,
     "When YES, a page lists every \\todo item of the documentation. The default is YES."},
    {Kind::Bool, "GENERATE_TESTLIST", "YES", nullptr, nullptr,
     "When YES, a page lists every \\test item of the documentation. The default is YES."},
    {Kind::Bool, "GENERATE_BUGLIST", "YES", nullptr, nullptr,
     "When YES, a page lists every \\bug item of the documentation. The default is YES."},
    {Kind::Bool, "GENERATE_DEPRECATEDLIST", "YES", nullptr, nullptr,
     "When YES, a page lists every \\deprecated item of the documentation. The default is "
     "YES."},
    {Kind::List, "ENABLED_SECTIONS", nullptr, nullptr, nullptr,
     "Labels of conditional documentation sections to include: a section between "
     "\\if label and \\endif, or between \\cond label and \\endcond, is only included "
     "when its label is listed here. Empty by default."},
    {Kind::Int, "MAX_INITIALIZER_LINES", "30", "0..10000", nullptr,
     "The number of lines an initial value of a variable or a macro definition may have to "
     "be shown in the documentation. Longer values are hidden; 0 hides them all. Single "
     "values can be shown or hidden with \\showinitializer and \\hideinitializer. The range "
     "is 0 to 10000; the default is 30."},
    {Kind::Bool, "SHOW_USED_FILES", "YES", nullptr, nullptr,
     "When YES, the documentation of a class ends with the list of files it was generated "
     "from. The default is YES."},
    {Kind::Bool, "SHOW_FILES", "YES", nullptr, nullptr,
     "When YES, the Files page and its entries in the index and navigation are written. The "
     "default is YES."},
    {Kind::Bool, "SHOW_NAMESPACES", "YES", nullptr, nullptr,
     "When YES, the Namespaces page and its entries in the index and navigation are "
     "written. The default is YES."},
    {Kind::File, "FILE_VERSION_FILTER", nullptr, nullptr, nullptr,
     "A command that prints the version of a file, for example from version control. It is "
     "run as \"command file\" for each input file, and what it writes to standard output is "
     "shown as that file's version. Empty by default: no versions."},
    {Kind::File, "LAYOUT_FILE", nullptr, nullptr, nullptr,
     "An XML file that defines the layout of the generated pages: which parts appear, in "
     "which order and with which titles. A template with the built-in layout is written by "
     "running the program with -l. When empty, a file called QuorvexLayout.xml in the "
     "current directory is used if there is one."},
    {Kind::ListFile, "CITE_BIB_FILES", nullptr, nullptr, nullptr,
     "BibTeX files used for \\cite commands. The .bib extension is added when missing. "
     "Making the bibliography needs perl and bibtex on the search path. Empty by default."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Messages", "configuration options related to warning and progress messages",
     nullptr, nullptr, nullptr},
    {Kind::Bool, "QUIET", "NO", nullptr, nullptr,
     "When YES, progress messages on standard output are not written. Warnings and errors "
     "are still reported. The default is NO."},
    {Kind::Bool, "WARNINGS", "YES", nullptr, nullptr,
     "When YES, warnings are written to standard error or to WARN_LOGFILE. When NO, the "
     "general warnings are not given; the warnings about undocumented members and about "
     "errors in the documentation have switches of their own, WARN_IF_UNDOCUMENTED and "
     "WARN_IF_DOC_ERROR, and are still given while those are YES. Keep it on while writing "
     "documentation. The default is YES."},
    {Kind::Bool, "WARN_IF_UNDOCUMENTED", "YES", nullptr, nullptr,
     "When YES, a warning is given for every undocumented member. It has no effect when "
     "EXTRACT_ALL is YES. The default is YES."},
    {Kind::Bool, "WARN_IF_DOC_ERROR", "YES", nullptr, nullptr,
     "When YES, a warning is given for possible errors in the documentation, such as a "
     "parameter documented twice, a documented parameter that the function does not have, "
     "or an unknown command. The default is YES."},
    {Kind::Bool, "WARN_NO_PARAMDOC", "NO", nullptr, nullptr,
     "When YES, a warning is given for documented functions whose parameters or return "
     "value are not documented. When NO, only wrong or incomplete parameter documentation "
     "is reported. The default is NO."},
    {Kind::String, "WARN_FORMAT", "$file:$line: $text", nullptr, nullptr,
     "The layout of a warning line. $file is replaced by the file name, $line by the line "
     "number, $text by the warning text and $version by the version of the file (see "
     "FILE_VERSION_FILTER). The default is \"$file:$line: $text\", which many editors can "
     "follow to the place of the problem."},
    {Kind::File, "WARN_LOGFILE", nullptr, nullptr, nullptr,
     "A file to which warnings and errors are written. The file is created or emptied at "
     "the start of a run. When empty, or when it cannot be written, messages go to standard "
     "error."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Input", "configuration options related to the input files", nullptr, nullptr,
     nullptr},
    {Kind::ListFileDir, "INPUT", nullptr, nullptr, nullptr,
     "The files and directories that hold the sources to document, separated by blanks. "
     "Directories are searched for files matching FILE_PATTERNS, and their sub-directories "
     "too when RECURSIVE is YES. When empty, the current directory is searched."},
    {Kind::String, "INPUT_ENCODING", "UTF-8", nullptr, nullptr,
     "The character encoding of the input files, used to convert them to UTF-8 before they "
     "are read. Any name the iconv library knows may be used. The default is UTF-8."},
    {Kind::List, "FILE_PATTERNS", nullptr, nullptr, nullptr,
     "Wildcard patterns (like *.cpp and *.h) that select the files to read in the "
     "directories named by INPUT. When empty, a built-in list is used that covers the "
     "extensions of every supported language, among them *.c, *.cc, *.cpp, *.h, *.hpp, "
     "*.java, *.cs, *.php, *.m, *.py, *.f90, *.f, *.vhd, *.tcl, *.md and *.markdown; on a "
     "case-sensitive file system the upper-case forms are added."},
    {Kind::Bool, "RECURSIVE", "NO", nullptr, nullptr,
     "When YES, the sub-directories of the INPUT directories are searched as well. The "
     "default is NO."},
    {Kind::ListFileDir, "EXCLUDE", nullptr, nullptr, nullptr,
     "Files and directories to leave out, even when they lie below an INPUT directory. "
     "Paths are taken relative to the directory in which the program is started. Empty by "
     "default."},
    {Kind::Bool, "EXCLUDE_SYMLINKS", "NO", nullptr, nullptr,
     "When YES, files and directories that are symbolic links are left out of the input. "
     "The default is NO."},
    {Kind::List, "EXCLUDE_PATTERNS", nullptr, nullptr, nullptr,
     "Wildcard patterns of files and directories to leave out of the input, matched "
     "against the absolute path. For example */test/* leaves out every directory called "
     "test. Empty by default."},
    {Kind::List, "EXCLUDE_SYMBOLS", nullptr, nullptr, nullptr,
     "Names of symbols (namespaces, classes, functions, ...) to leave out of the output. A "
     "name may be qualified, and may contain wildcards, as in ANamespace, AClass, "
     "AClass::ANamespace or ANamespace::*Test. Empty by default."},
    {Kind::ListDir, "EXAMPLE_PATH", nullptr, nullptr, nullptr,
     "Files and directories holding the code examples that \\include, \\dontinclude and "
     "\\example commands refer to. Empty by default."},
    {Kind::List, "EXAMPLE_PATTERNS", nullptr, nullptr, nullptr,
     "Wildcard patterns that select example files in the EXAMPLE_PATH directories. When "
     "empty, every file is taken."},
    {Kind::Bool, "EXAMPLE_RECURSIVE", "NO", nullptr, nullptr,
     "When YES, the sub-directories of the EXAMPLE_PATH directories are searched as well "
     "when \\include or \\dontinclude look for a file. The default is NO."},
    {Kind::ListDir, "IMAGE_PATH", nullptr, nullptr, nullptr,
     "Files and directories holding the images that \\image commands refer to. Empty by "
     "default."},
    {Kind::File, "INPUT_FILTER", nullptr, nullptr, nullptr,
     "A command run on every input file before it is read, as \"command file\". What the "
     "command writes to standard output is read instead of the file. It can be used to "
     "turn another format into comments the program understands. It must not add or remove "
     "lines, or line numbers in warnings and listings will be wrong. Empty by default: "
     "files are read as they are."},
    {Kind::List, "FILTER_PATTERNS", nullptr, nullptr, nullptr,
     "Filters chosen by file pattern, each given as pattern=command, for example "
     "*.cpp=my_cpp_filter. A file that matches one of the patterns is filtered by that "
     "command instead of INPUT_FILTER. Empty by default."},
    {Kind::Bool, "FILTER_SOURCE_FILES", "NO", nullptr, nullptr,
     "When YES, the input filters (INPUT_FILTER and FILTER_PATTERNS) are also used for the "
     "source listings written with SOURCE_BROWSER. The default is NO."},
    {Kind::List, "FILTER_SOURCE_PATTERNS", nullptr, nullptr, "FILTER_SOURCE_FILES",
     "Filters chosen by file pattern, written like FILTER_PATTERNS, used only for the "
     "source listings. A pattern with an empty command (pattern=) keeps matching files from "
     "being filtered for the listings. Only used with FILTER_SOURCE_FILES set to YES."},
    {Kind::String, "USE_MDFILE_AS_MAINPAGE", nullptr, nullptr, nullptr,
     "The name of a Markdown file among the input files whose text becomes the main page of "
     "the documentation, useful for a project that has a README.md. Empty by default."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Source Browser", "configuration options related to source browsing", nullptr,
     nullptr, nullptr},
    {Kind::Bool, "SOURCE_BROWSER", "NO", nullptr, nullptr,
     "When YES, a cross-referenced listing of every source file is written, and the "
     "documentation links to the lines where entities are defined. The default is NO."},
    {Kind::Bool, "INLINE_SOURCES", "NO", nullptr, nullptr,
     "When YES, the bodies of functions, classes and enums are shown inside their "
     "documentation. The default is NO."},
    {Kind::Bool, "STRIP_CODE_COMMENTS", "YES", nullptr, nullptr,
     "When YES, special comment blocks are left out of the source listings and inline "
     "sources; ordinary comments are always kept. Set it to NO to show the documentation "
     "comments in the listings too. The default is YES."},
    {Kind::Bool, "REFERENCED_BY_RELATION", "NO", nullptr, nullptr,
     "When YES, the documentation of a function lists every documented function that calls "
     "or uses it. The default is NO."},
    {Kind::Bool, "REFERENCES_RELATION", "NO", nullptr, nullptr,
     "When YES, the documentation of a function lists every documented entity that it calls "
     "or uses. The default is NO."},
    {Kind::Bool, "REFERENCES_LINK_SOURCE", "YES", nullptr, nullptr,
     "When YES together with SOURCE_BROWSER, the links in the lists of REFERENCES_RELATION "
     "and REFERENCED_BY_RELATION point to the source listing. When NO, they point to the "
     "documentation. The default is YES."},
    {Kind::Bool, "USE_HTAGS", "NO", nullptr, "SOURCE_BROWSER",
     "When YES, links to source code point to the pages made by the htags tool of GNU "
     "Global instead of to the built-in source listings. htags must be on the search path, "
     "and the input must be one directory tree with RECURSIVE set to YES. The default is NO."},
    {Kind::Bool, "VERBATIM_HEADERS", "YES", nullptr, nullptr,
     "When YES, a verbatim copy of the header file is written for every class that names "
     "one in its include information, and the class documentation links to it. The default "
     "is YES."},
    {Kind::Disabled, "CLANG_ASSISTED_PARSING", nullptr, nullptr, nullptr, nullptr},
    {Kind::Disabled, "CLANG_OPTIONS", nullptr, nullptr, nullptr, nullptr},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Index", "configuration options related to the alphabetical class index",
     nullptr, nullptr, nullptr},
    {Kind::Bool, "ALPHABETICAL_INDEX", "YES", nullptr, nullptr,
     "When YES, an alphabetical index of all classes, structs, unions and interfaces is "
     "written. The default is YES."},
    {Kind::Int, "COLS_IN_ALPHA_INDEX", "5", "1..20", "ALPHABETICAL_INDEX",
     "The number of columns of the alphabetical index. The range is 1 to 20; the default "
     "is 5."},
    {Kind::List, "IGNORE_PREFIX", nullptr, nullptr, "ALPHABETICAL_INDEX",
     "Prefixes of class names that are ignored when the index is sorted and headed, so that "
     "classes whose names all start with the same letters are still spread over the "
     "alphabet. Empty by default."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "HTML", "configuration options related to the HTML output", nullptr, nullptr,
     nullptr},
    {Kind::Bool, "GENERATE_HTML", "YES", nullptr, nullptr,
     "When YES, HTML output is written. The default is YES."},
    {Kind::Dir, "HTML_OUTPUT", "html", nullptr, "GENERATE_HTML",
     "The directory of the HTML output. A relative path is taken below OUTPUT_DIRECTORY. The "
     "default is html."},
    {Kind::String, "HTML_FILE_EXTENSION", ".html", nullptr, "GENERATE_HTML",
     "The file extension of the HTML pages, for example .htm, .php or .asp. The default is "
     ".html."},
    {Kind::File, "HTML_HEADER", nullptr, nullptr, "GENERATE_HTML",
     "A file with the HTML text to write at the start of every page instead of the built-in "
     "header. It must hold everything up to and including the opening of the page body. The "
     "words $title, $datetime, $date, $year, $quorvexversion, $projectname, $projectnumber, "
     "$projectbrief and $projectlogo are replaced by their values. Start from the built-in "
     "header, written with \"-w html header.html footer.html stylesheet.css\", so that "
     "scripts and style sheets stay in place. Empty by default."},
    {Kind::File, "HTML_FOOTER", nullptr, nullptr, "GENERATE_HTML",
     "A file with the HTML text to write at the end of every page instead of the built-in "
     "footer. The same words are replaced as in HTML_HEADER. Empty by default."},
    {Kind::File, "HTML_STYLESHEET", nullptr, nullptr, "GENERATE_HTML",
     "A cascading style sheet used by the HTML pages instead of the built-in one. As it must "
     "then define every style the pages use, HTML_EXTRA_STYLESHEET is usually the better "
     "choice. Empty by default."},
    {Kind::File, "HTML_EXTRA_STYLESHEET", nullptr, nullptr, "GENERATE_HTML",
     "A style sheet of your own, loaded after the built-in one, so that it only needs to "
     "hold the styles it changes. It is copied into the HTML output directory. Empty by "
     "default."},
    {Kind::ListFile, "HTML_EXTRA_FILES", nullptr, nullptr, "GENERATE_HTML",
     "Other files, such as images or scripts, to copy into the HTML output directory. A "
     "header or footer can then refer to them as $relpath^ followed by the file name. Empty "
     "by default."},
    {Kind::Int, "HTML_COLORSTYLE_HUE", "220", "0..359", "GENERATE_HTML",
     "The hue of the colours of the HTML pages, in degrees on the colour wheel: 0 is red, "
     "60 yellow, 120 green, 180 cyan, 240 blue, 300 purple. The style sheet and the "
     "background images are tinted with it. The range is 0 to 359; the default is 220."},
    {Kind::Int, "HTML_COLORSTYLE_SAT", "100", "0..255", "GENERATE_HTML",
     "The saturation of the colours of the HTML pages: 0 gives shades of grey, 255 the most "
     "vivid colours. The range is 0 to 255; the default is 100."},
    {Kind::Int, "HTML_COLORSTYLE_GAMMA", "80", "40..240", "GENERATE_HTML",
     "The gamma correction of the luminance of the page colours. The value divided by 100 is "
     "the gamma: 100 leaves the colours as they are, a smaller value makes them lighter, a "
     "larger value darker. The range is 40 to 240; the default is 80."},
    {Kind::Bool, "HTML_TIMESTAMP", "YES", nullptr, "GENERATE_HTML",
     "When YES, the footer of every HTML page shows the date and time of generation. Set it "
     "to NO when pages should not change between runs on the same input. The default is "
     "YES."},
    {Kind::Bool, "HTML_DYNAMIC_SECTIONS", "NO", nullptr, "GENERATE_HTML",
     "When YES, some sections of the HTML pages, such as graphs, can be opened and closed "
     "by the reader; they start closed. This needs a browser with JavaScript. The default "
     "is NO."},
    {Kind::Int, "HTML_INDEX_NUM_ENTRIES", "100", "0..9999", "GENERATE_HTML",
     "The number of entries that the tree-like indices show when a page is first opened; "
     "deeper levels are opened until this number would be passed. 0 opens every level. The "
     "range is 0 to 9999; the default is 100."},
    {Kind::Bool, "GENERATE_DOCSET", "NO", nullptr, "GENERATE_HTML",
     "When YES, index files are written that turn the HTML output into a documentation set "
     "for the Xcode development environment. A makefile in the HTML output directory builds "
     "and installs the set. The default is NO."},
    {Kind::String, "DOCSET_FEEDNAME", "Quorvex generated docs", nullptr, "GENERATE_DOCSET",
     "The name of the feed that groups documentation sets of one publisher. The default is "
     "\"Quorvex generated docs\"."},
    {Kind::String, "DOCSET_BUNDLE_ID", QVX_BUNDLE_ID, nullptr, "GENERATE_DOCSET",
     "A unique identifier of the documentation set, written in reverse domain-name style, "
     "for example com.mycompany.MyDocSet. The default is " QVX_BUNDLE_ID "."},
    {Kind::String, "DOCSET_PUBLISHER_ID", "org.quorvex.Publisher", nullptr, "GENERATE_DOCSET",
     "A unique identifier of the publisher of the documentation, written in reverse "
     "domain-name style, for example com.mycompany.MyDocSet.documentation. The default is "
     "org.quorvex.Publisher."},
    {Kind::String, "DOCSET_PUBLISHER_NAME", "Publisher", nullptr, "GENERATE_DOCSET",
     "The name of the publisher of the documentation. The default is Publisher."},
    {Kind::Bool, "GENERATE_HTMLHELP", "NO", nullptr, "GENERATE_HTML",
     "When YES, the project, index and contents files of a compiled HTML help file (.chm) "
     "are written, to be compiled with the HTML help workshop. The default is NO."},
    {Kind::File, "CHM_FILE", nullptr, nullptr, "GENERATE_HTMLHELP",
     "The name of the .chm file to make, with its path; relative to the HTML output "
     "directory. When empty, the compiler chooses the name."},
    {Kind::File, "HHC_LOCATION", nullptr, nullptr, "GENERATE_HTMLHELP",
     "The HTML help compiler (hhc.exe), with its path. When given, the compiler is run on "
     "the project file after the output has been written. Empty by default."},
    {Kind::Bool, "GENERATE_CHI", "NO", nullptr, "GENERATE_HTMLHELP",
     "When YES, the index is put in a separate .chi file instead of inside the .chm file. "
     "The default is NO."},
    {Kind::String, "CHM_INDEX_ENCODING", nullptr, nullptr, "GENERATE_HTMLHELP",
     "The character encoding of the index and contents files of the HTML help project, for "
     "help compilers that cannot read UTF-8. Empty by default: no conversion."},
    {Kind::Bool, "BINARY_TOC", "NO", nullptr, "GENERATE_HTMLHELP",
     "When YES, a binary table of contents is asked for in the help project, which lets "
     "the help viewer show the contents of more than one .chm file together. The default "
     "is NO."},
    {Kind::Bool, "TOC_EXPAND", "NO", nullptr, "GENERATE_HTMLHELP",
     "When YES, the members of groups are added to the contents of the help file as "
     "entries of their own. The default is NO."},
    {Kind::Bool, "GENERATE_QHP", "NO", nullptr, "GENERATE_HTML",
     "When YES, a Qt help project file (.qhp) is written beside the HTML output, from which "
     "the Qt help generator makes a compressed help file (.qch). The default is NO."},
    {Kind::File, "QCH_FILE", nullptr, nullptr, "GENERATE_QHP",
     "The name of the .qch file to make, relative to the HTML output directory. Empty by "
     "default."},
    {Kind::String, "QHP_NAMESPACE", QVX_BUNDLE_ID, nullptr, "GENERATE_QHP",
     "The namespace of the Qt help project, in reverse domain-name style. The default "
     "is " QVX_BUNDLE_ID "."},
    {Kind::String, "QHP_VIRTUAL_FOLDER", "doc", nullptr, "GENERATE_QHP",
     "The virtual folder of the Qt help project, the part of the help URL that follows the "
     "namespace. The default is doc."},
    {Kind::String, "QHP_CUST_FILTER_NAME", nullptr, nullptr, "GENERATE_QHP",
     "The name of a custom filter to add to the Qt help project. Empty by default."},
    {Kind::String, "QHP_CUST_FILTER_ATTRS", nullptr, nullptr, "GENERATE_QHP",
     "The attributes of the custom filter named by QHP_CUST_FILTER_NAME, separated by "
     "blanks. Empty by default."},
    {Kind::String, "QHP_SECT_FILTER_ATTRS", nullptr, nullptr, "GENERATE_QHP",
     "The filter attributes of the project's filter section, separated by blanks, which "
     "filters in the help viewer can match. Empty by default."},
    {Kind::File, "QHG_LOCATION", nullptr, nullptr, "GENERATE_QHP",
     "The Qt help generator (qhelpgenerator), with its path. When given, it is run on the "
     "project file after the output has been written. Empty by default."},
    {Kind::Bool, "GENERATE_ECLIPSEHELP", "NO", nullptr, "GENERATE_HTML",
     "When YES, the files of an Eclipse help plug-in are written beside the HTML output. "
     "Copy the HTML output directory, named after ECLIPSE_DOC_ID, into the plug-ins "
     "directory of Eclipse to install it. The default is NO."},
    {Kind::String, "ECLIPSE_DOC_ID", QVX_BUNDLE_ID, nullptr, "GENERATE_ECLIPSEHELP",
     "A unique identifier of the Eclipse help plug-in, which is also the name of its "
     "directory. The default is " QVX_BUNDLE_ID "."},
    {Kind::Bool, "DISABLE_INDEX", "NO", nullptr, "GENERATE_HTML",
     "When YES, the row of tabs at the top of every HTML page is not written. This makes "
     "sense together with GENERATE_TREEVIEW, whose tree gives the same navigation. The "
     "default is NO."},
    {Kind::Bool, "GENERATE_TREEVIEW", "NO", nullptr, "GENERATE_HTML",
     "When YES, a navigation tree of the documentation is shown beside every page. It needs "
     "a browser with JavaScript and style sheets. The default is NO."},
    {Kind::Int, "ENUM_VALUES_PER_LINE", "4", "0..20", "GENERATE_HTML",
     "The number of enum values shown on one line in the overview of an enum. 0 puts them "
     "all on one line. The range is 0 to 20; the default is 4."},
    {Kind::Int, "TREEVIEW_WIDTH", "250", "0..1500", "GENERATE_HTML",
     "The initial width in pixels of the navigation tree of GENERATE_TREEVIEW. The range is "
     "0 to 1500; the default is 250."},
    {Kind::Bool, "EXT_LINKS_IN_WINDOW", "NO", nullptr, "GENERATE_HTML",
     "When YES, links to documentation imported through tag files open in a new window. "
     "The default is NO."},
    {Kind::Int, "FORMULA_FONTSIZE", "10", "8..50", "GENERATE_HTML",
     "The font size in points of the images made for formulas. Change it when formulas "
     "look too small or too large next to the text. The range is 8 to 50; the default is "
     "10."},
    {Kind::Bool, "FORMULA_TRANSPARENT", "YES", nullptr, "GENERATE_HTML",
     "When YES, the images of formulas get a transparent background. Set it to NO for "
     "browsers that show transparent images badly. The default is YES."},
    {Kind::Bool, "USE_MATHJAX", "NO", nullptr, "GENERATE_HTML",
     "When YES, formulas are rendered in the browser by the MathJax library instead of as "
     "images, which needs neither LaTeX nor ghostscript and looks sharp at any zoom. The "
     "library is loaded from MATHJAX_RELPATH. The default is NO."},
    {Kind::Enum, "MATHJAX_FORMAT", "HTML-CSS", "HTML-CSS NativeMML SVG", "USE_MATHJAX",
     "The output format MathJax uses for formulas: HTML-CSS (slower, looks good in every "
     "browser), NativeMML (MathML, fast where the browser supports it) or SVG. The default "
     "is HTML-CSS."},
    {Kind::String, "MATHJAX_RELPATH", "https://cdn.jsdelivr.net/npm/mathjax@2", nullptr,
     "USE_MATHJAX",
     "The location of the MathJax library, relative to the HTML output directory or as a "
     "URL. A local copy makes the pages work without a network connection. The default is "
     "a public distribution on the web, https://cdn.jsdelivr.net/npm/mathjax@2."},
    {Kind::List, "MATHJAX_EXTENSIONS", nullptr, nullptr, "USE_MATHJAX",
     "MathJax extensions to load, for example TeX/AMSmath and TeX/AMSsymbols. Empty by "
     "default."},
    {Kind::String, "MATHJAX_CODEFILE", nullptr, nullptr, "USE_MATHJAX",
     "A file with JavaScript that is run when MathJax starts, for example to set MathJax "
     "options. Empty by default."},
    {Kind::Bool, "SEARCHENGINE", "YES", nullptr, "GENERATE_HTML",
     "When YES, every HTML page gets a search box. By default the search runs in the "
     "browser on an index written with the pages; see SERVER_BASED_SEARCH and "
     "EXTERNAL_SEARCH for other ways. The default is YES."},
    {Kind::Bool, "SERVER_BASED_SEARCH", "NO", nullptr, "SEARCHENGINE",
     "When YES, the search is done by a script on a web server instead of in the browser, "
     "which scales better to large projects but needs the pages to be served with PHP. "
     "The default is NO."},
    {Kind::Bool, "EXTERNAL_SEARCH", "NO", nullptr, "SEARCHENGINE",
     "When YES together with SERVER_BASED_SEARCH, no search index is built; instead the raw "
     "search data is written to SEARCHDATA_FILE for an external indexer, and search queries "
     "go to SEARCHENGINE_URL. The default is NO."},
    {Kind::String, "SEARCHENGINE_URL", nullptr, nullptr, "SEARCHENGINE",
     "The URL of the external search engine that answers queries when EXTERNAL_SEARCH is "
     "YES. Empty by default."},
    {Kind::File, "SEARCHDATA_FILE", "searchdata.xml", nullptr, "SEARCHENGINE",
     "The file, relative to OUTPUT_DIRECTORY, into which the raw search data is written when "
     "EXTERNAL_SEARCH is YES. The default is searchdata.xml."},
    {Kind::String, "EXTERNAL_SEARCH_ID", nullptr, nullptr, "SEARCHENGINE",
     "An identifier of this project in the search data, so that one external index can "
     "serve several projects and tell their results apart. Empty by default."},
    {Kind::List, "EXTRA_SEARCH_MAPPINGS", nullptr, nullptr, "SEARCHENGINE",
     "Other projects whose results the external search may return, each given as "
     "id=location, where id is that project's EXTERNAL_SEARCH_ID and location the place of "
     "its documentation. Empty by default."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "LaTeX", "configuration options related to the LaTeX output", nullptr, nullptr,
     nullptr},
    {Kind::Bool, "GENERATE_LATEX", "YES", nullptr, nullptr,
     "When YES, LaTeX output is written, with a makefile that turns it into a PDF or "
     "PostScript document. The default is YES."},
    {Kind::Dir, "LATEX_OUTPUT", "latex", nullptr, "GENERATE_LATEX",
     "The directory of the LaTeX output. A relative path is taken below OUTPUT_DIRECTORY. "
     "The default is latex."},
    {Kind::File, "LATEX_CMD_NAME", "latex", nullptr, "GENERATE_LATEX",
     "The LaTeX command used by the makefile and for formula images. The default is latex."},
    {Kind::File, "MAKEINDEX_CMD_NAME", "makeindex", nullptr, "GENERATE_LATEX",
     "The command that sorts the index of the LaTeX document. The default is makeindex."},
    {Kind::Bool, "COMPACT_LATEX", "NO", nullptr, "GENERATE_LATEX",
     "When YES, the LaTeX document is made more compact, which saves paper and trees. The "
     "default is NO."},
    {Kind::Enum, "PAPER_TYPE", "a4", "a4 letter legal executive", "GENERATE_LATEX",
     "The paper size of the LaTeX document: a4 (210 x 297 mm), letter (8.5 x 11 inches), "
     "legal (8.5 x 14 inches) or executive (7.25 x 10.5 inches). The default is a4."},
    {Kind::List, "EXTRA_PACKAGES", nullptr, nullptr, "GENERATE_LATEX",
     "Names of LaTeX packages to load in the document preamble, for example amsmath or "
     "times. Empty by default."},
    {Kind::File, "LATEX_HEADER", nullptr, nullptr, "GENERATE_LATEX",
     "A file with the LaTeX text to use for the start of the document, up to the first "
     "chapter, instead of the built-in one. It must hold the preamble, \\begin{document}, "
     "the title page and the table of contents. The same words are replaced as in "
     "HTML_HEADER, except $title. Empty by default."},
    {Kind::File, "LATEX_FOOTER", nullptr, nullptr, "GENERATE_LATEX",
     "A file with the LaTeX text to use after the last chapter, including \\end{document}, "
     "instead of the built-in one. Empty by default."},
    {Kind::ListFile, "LATEX_EXTRA_FILES", nullptr, nullptr, "GENERATE_LATEX",
     "Other files, such as style files or images, to copy into the LaTeX output directory. "
     "Empty by default."},
    {Kind::Bool, "PDF_HYPERLINKS", "YES", nullptr, "GENERATE_LATEX",
     "When YES, the LaTeX document is prepared for conversion to PDF with hyperlinks: "
     "references become links and the table of contents becomes the PDF outline. The "
     "default is YES."},
    {Kind::Bool, "USE_PDFLATEX", "YES", nullptr, "GENERATE_LATEX",
     "When YES, the makefile makes a PDF file directly with pdflatex instead of going "
     "through DVI and PostScript. The default is YES."},
    {Kind::Bool, "LATEX_BATCHMODE", "NO", nullptr, "GENERATE_LATEX",
     "When YES, LaTeX runs in batch mode and does not stop to ask on errors. The default is "
     "NO."},
    {Kind::Bool, "LATEX_HIDE_INDICES", "NO", nullptr, "GENERATE_LATEX",
     "When YES, the index chapters (such as the file index and the class index) are left "
     "out of the document. The default is NO."},
    {Kind::Bool, "LATEX_SOURCE_CODE", "NO", nullptr, "GENERATE_LATEX",
     "When YES together with SOURCE_BROWSER, the source listings are included in the LaTeX "
     "document as well. The default is NO."},
    {Kind::String, "LATEX_BIB_STYLE", "plain", nullptr, "GENERATE_LATEX",
     "The bibliography style used for the citations of CITE_BIB_FILES in the LaTeX "
     "document. The default is plain."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "RTF", "configuration options related to the RTF output", nullptr, nullptr,
     nullptr},
    {Kind::Bool, "GENERATE_RTF", "NO", nullptr, nullptr,
     "When YES, RTF output is written, a document that word processors can read. The "
     "default is NO."},
    {Kind::Dir, "RTF_OUTPUT", "rtf", nullptr, "GENERATE_RTF",
     "The directory of the RTF output. A relative path is taken below OUTPUT_DIRECTORY. The "
     "default is rtf."},
    {Kind::Bool, "COMPACT_RTF", "NO", nullptr, "GENERATE_RTF",
     "When YES, the RTF document is made more compact, which saves paper and trees. The "
     "default is NO."},
    {Kind::Bool, "RTF_HYPERLINKS", "NO", nullptr, "GENERATE_RTF",
     "When YES, the RTF document holds hyperlink fields, so that references can be followed "
     "in a word processor that supports them. The default is NO."},
    {Kind::File, "RTF_STYLESHEET_FILE", nullptr, nullptr, "GENERATE_RTF",
     "A file of style assignments that override the built-in RTF styles. A template with "
     "the built-in styles is written by running the program with -w rtf. Empty by "
     "default."},
    {Kind::File, "RTF_EXTENSIONS_FILE", nullptr, nullptr, "GENERATE_RTF",
     "A file of variable assignments used while the RTF document is written, for example "
     "the title page fields. A template is written by running the program with -e rtf. "
     "Empty by default."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Man", "configuration options related to the man page output", nullptr, nullptr,
     nullptr},
    {Kind::Bool, "GENERATE_MAN", "NO", nullptr, nullptr,
     "When YES, man pages are written for classes and files. The default is NO."},
    {Kind::Dir, "MAN_OUTPUT", "man", nullptr, "GENERATE_MAN",
     "The directory of the man pages. A relative path is taken below OUTPUT_DIRECTORY. A "
     "sub-directory named after the manual section (such as man3) is made in it. The "
     "default is man."},
    {Kind::String, "MAN_EXTENSION", ".3", nullptr, "GENERATE_MAN",
     "The extension of the man page files, which also names the manual section. The "
     "default is .3."},
    {Kind::Bool, "MAN_LINKS", "NO", nullptr, "GENERATE_MAN",
     "When YES, an extra man page is written for every entity documented on a class or "
     "file page, which only includes that page, so that man can find the entity by its own "
     "name. The default is NO."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "XML", "configuration options related to the XML output", nullptr, nullptr,
     nullptr},
    {Kind::Bool, "GENERATE_XML", "NO", nullptr, nullptr,
     "When YES, an XML description of the whole documentation is written, for other tools "
     "to read. The default is NO."},
    {Kind::Dir, "XML_OUTPUT", "xml", nullptr, "GENERATE_XML",
     "The directory of the XML output. A relative path is taken below OUTPUT_DIRECTORY. The "
     "default is xml."},
    {Kind::String, "XML_SCHEMA", nullptr, nullptr, "GENERATE_XML",
     "A schema location named in the XML files so that they can be validated. Empty by "
     "default."},
    {Kind::String, "XML_DTD", nullptr, nullptr, "GENERATE_XML",
     "A document type definition named in the XML files so that they can be validated. "
     "Empty by default."},
    {Kind::Bool, "XML_PROGRAMLISTING", "YES", nullptr, "GENERATE_XML",
     "When YES, the XML output holds the source listings with their cross-references, "
     "which makes it considerably larger. The default is YES."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Docbook", "configuration options related to the DOCBOOK output", nullptr,
     nullptr, nullptr},
    {Kind::Bool, "GENERATE_DOCBOOK", "NO", nullptr, nullptr,
     "When YES, DocBook files are written, from which a PDF document can be made with the "
     "DocBook tools. The default is NO."},
    {Kind::Dir, "DOCBOOK_OUTPUT", "docbook", nullptr, "GENERATE_DOCBOOK",
     "The directory of the DocBook output. A relative path is taken below "
     "OUTPUT_DIRECTORY. The default is docbook."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "DEF", "configuration options for the AutoGen Definitions output", nullptr,
     nullptr, nullptr},
    {Kind::Bool, "GENERATE_AUTOGEN_DEF", "NO", nullptr, nullptr,
     "When YES, an AutoGen Definitions file describing the structure of the code is "
     "written. This output is experimental and not complete. The default is NO."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "PerlMod", "configuration options related to the Perl module output", nullptr,
     nullptr, nullptr},
    {Kind::Bool, "GENERATE_PERLMOD", "NO", nullptr, nullptr,
     "When YES, a Perl module describing the structure of the code is written, together "
     "with scripts that make documentation from it. This output is experimental and not "
     "complete. The default is NO."},
    {Kind::Bool, "PERLMOD_LATEX", "NO", nullptr, "GENERATE_PERLMOD",
     "When YES, the makefile that comes with the Perl module also has rules to make PDF and "
     "DVI documents from it. The default is NO."},
    {Kind::Bool, "PERLMOD_PRETTY", "YES", nullptr, "GENERATE_PERLMOD",
     "When YES, the Perl module is indented and laid out to be read by people. When NO, it "
     "is much smaller and still read by Perl the same way. The default is YES."},
    {Kind::String, "PERLMOD_MAKEVAR_PREFIX", nullptr, nullptr, "GENERATE_PERLMOD",
     "A prefix for the names of the make variables in the generated makefile, so that "
     "several modules can be included in one makefile without their names clashing. Empty "
     "by default."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Preprocessor", "Configuration options related to the preprocessor", nullptr,
     nullptr, nullptr},
    {Kind::Bool, "ENABLE_PREPROCESSING", "YES", nullptr, nullptr,
     "When YES, the preprocessor directives in the sources (#if, #define, #include, ...) "
     "are evaluated. The default is YES."},
    {Kind::Bool, "MACRO_EXPANSION", "NO", nullptr, "ENABLE_PREPROCESSING",
     "When YES, macro names in the sources are expanded. When NO, only conditional "
     "compilation is evaluated. See also EXPAND_ONLY_PREDEF. The default is NO."},
    {Kind::Bool, "EXPAND_ONLY_PREDEF", "NO", nullptr, "ENABLE_PREPROCESSING",
     "When YES together with MACRO_EXPANSION, only the macros named in PREDEFINED and "
     "EXPAND_AS_DEFINED are expanded. The default is NO."},
    {Kind::Bool, "SEARCH_INCLUDES", "YES", nullptr, "ENABLE_PREPROCESSING",
     "When YES, files named by #include directives are searched in INCLUDE_PATH, so that "
     "the macros they define are known. The default is YES."},
    {Kind::ListDir, "INCLUDE_PATH", nullptr, nullptr, "SEARCH_INCLUDES",
     "Directories in which the preprocessor looks for the files of #include directives "
     "that are not input files. Empty by default."},
    {Kind::List, "INCLUDE_FILE_PATTERNS", nullptr, nullptr, "ENABLE_PREPROCESSING",
     "Wildcard patterns (like *.h) that select the header files read in the directories of "
     "INCLUDE_PATH. When empty, FILE_PATTERNS is used."},
    {Kind::List, "PREDEFINED", nullptr, nullptr, "ENABLE_PREPROCESSING",
     "Macros defined before any source is read, each given as NAME or NAME=value, in the "
     "manner of the -D option of compilers. A NAME alone is defined as 1. To keep a "
     "definition from being undone by #undef or redefined, write := instead of =. Empty by "
     "default."},
    {Kind::List, "EXPAND_AS_DEFINED", nullptr, nullptr, "ENABLE_PREPROCESSING",
     "Names of macros to expand with the definition found in the sources, when "
     "EXPAND_ONLY_PREDEF and MACRO_EXPANSION are YES. Use it to override a definition in "
     "PREDEFINED with the real one. Empty by default."},
    {Kind::Bool, "SKIP_FUNCTION_MACROS", "YES", nullptr, "ENABLE_PREPROCESSING",
     "When YES, a call of a function-like macro that stands alone on a line, has an "
     "upper-case name and is not followed by a semicolon or a brace is removed, as such "
     "calls usually confuse the parser. The default is YES."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "External", "Configuration::additions related to external references", nullptr,
     nullptr, nullptr},
    {Kind::ListFile, "TAGFILES", nullptr, nullptr, nullptr,
     "Tag files of other projects to link to, each given as file or as file=location, "
     "where location is the path or URL of that project's documentation, relative to this "
     "project's HTML output or absolute. Without a location, links to that project are "
     "written as if its documentation lay beside this one. Empty by default."},
    {Kind::File, "GENERATE_TAGFILE", nullptr, nullptr, nullptr,
     "A file to write a tag file to, which other projects can name in their TAGFILES to "
     "link to this documentation. Empty by default: no tag file."},
    {Kind::Bool, "ALLEXTERNALS", "NO", nullptr, nullptr,
     "When YES, every class from the tag files is listed in the class index. When NO, only "
     "the classes this project inherits from are. The default is NO."},
    {Kind::Bool, "EXTERNAL_GROUPS", "YES", nullptr, nullptr,
     "When YES, the groups from the tag files are listed in the groups index. The default "
     "is YES."},
    {Kind::Bool, "EXTERNAL_PAGES", "YES", nullptr, nullptr,
     "When YES, the related pages from the tag files are listed in the pages index. The "
     "default is YES."},
    {Kind::Dir, "PERL_PATH", "/usr/bin/perl", nullptr, nullptr,
     "The Perl interpreter, with its path, used for citations and the Perl module output. "
     "The default is /usr/bin/perl."},

    // ---------------------------------------------------------------------------------------
    {Kind::Section, "Dot", "Configuration options related to the dot tool", nullptr, nullptr,
     nullptr},
    {Kind::Bool, "CLASS_DIAGRAMS", "YES", nullptr, nullptr,
     "When YES, an inheritance diagram is drawn for every class with base or derived "
     "classes, by the program itself. When HAVE_DOT is YES the graph tool draws these "
     "instead, and this option only matters when CLASS_GRAPH is NO. The default is YES."},
    {Kind::String, "MSCGEN_PATH", nullptr, nullptr, nullptr,
     "The directory of the mscgen tool, which draws the message sequence charts of \\msc "
     "commands. When empty, the tool is looked up on the search path."},
    {Kind::Bool, "HIDE_UNDOC_RELATIONS", "YES", nullptr, nullptr,
     "When YES, inheritance and usage relations to classes that are not documented, or "
     "not part of the input, are left out of diagrams and graphs. The default is YES."},
    {Kind::Bool, "HAVE_DOT", "NO", nullptr, nullptr,
     "When YES, the dot tool of graphviz is available and is used to draw graphs: class "
     "and collaboration graphs, include graphs, call graphs and the others that the options "
     "of this section control. The default is NO."},
    {Kind::Int, "DOT_NUM_THREADS", "0", "0..32", "HAVE_DOT",
     "The number of dot runs, and of conversions of the LaTeX output's pictures to PDF, that "
     "may go on at the same time. 0 uses as many as the machine has processors. The range is "
     "0 to 32; the default is 0."},
    {Kind::String, "DOT_FONTNAME", "Helvetica", nullptr, "HAVE_DOT",
     "The font used in the graphs. When the font is not available to dot, a font of its own "
     "is used; DOT_FONTPATH can tell dot where to find fonts. The default is Helvetica."},
    {Kind::Int, "DOT_FONTSIZE", "10", "4..24", "HAVE_DOT",
     "The font size in points of the text in graphs. The range is 4 to 24; the default is "
     "10."},
    {Kind::String, "DOT_FONTPATH", nullptr, nullptr, "HAVE_DOT",
     "A directory in which dot looks for the font of DOT_FONTNAME. Empty by default."},
    {Kind::Bool, "CLASS_GRAPH", "YES", nullptr, "HAVE_DOT",
     "When YES, an inheritance graph is drawn for every documented class, showing its "
     "direct and indirect bases. It replaces the built-in diagrams of CLASS_DIAGRAMS. The "
     "default is YES."},
    {Kind::Bool, "COLLABORATION_GRAPH", "YES", nullptr, "HAVE_DOT",
     "When YES, a collaboration graph is drawn for every documented class, showing its "
     "bases and the classes it uses through member variables. The default is YES."},
    {Kind::Bool, "GROUP_GRAPHS", "YES", nullptr, "HAVE_DOT",
     "When YES, a graph of the relations to other groups is drawn for every group. The "
     "default is YES."},
    {Kind::Bool, "UML_LOOK", "NO", nullptr, "HAVE_DOT",
     "When YES, inheritance and collaboration graphs are drawn in the style of UML class "
     "diagrams, with members shown in the nodes. The default is NO."},
    {Kind::Int, "UML_LIMIT_NUM_FIELDS", "10", "0..100", "HAVE_DOT",
     "With UML_LOOK, the largest number of fields and methods shown per class node; when a "
     "class has more, the list is cut short. 0 shows them all. The range is 0 to 100; the "
     "default is 10."},
    {Kind::Bool, "TEMPLATE_RELATIONS", "NO", nullptr, "HAVE_DOT",
     "When YES, inheritance and collaboration graphs also show how template instances "
     "relate to their templates. The default is NO."},
    {Kind::Bool, "INCLUDE_GRAPH", "YES", nullptr, "HAVE_DOT",
     "When YES together with SEARCH_INCLUDES, a graph of the files a file includes, "
     "directly and indirectly, is drawn for every documented file. The default is YES."},
    {Kind::Bool, "INCLUDED_BY_GRAPH", "YES", nullptr, "HAVE_DOT",
     "When YES together with SEARCH_INCLUDES, a graph of the files that include a file, "
     "directly and indirectly, is drawn for every documented file. The default is YES."},
    {Kind::Bool, "CALL_GRAPH", "NO", nullptr, "HAVE_DOT",
     "When YES, a call graph is drawn for every global function and class method. Such "
     "graphs make a run considerably longer; they can be asked for function by function "
     "with \\callgraph instead. The default is NO."},
    {Kind::Bool, "CALLER_GRAPH", "NO", nullptr, "HAVE_DOT",
     "When YES, a graph of the callers is drawn for every global function and class "
     "method. Such graphs make a run considerably longer; they can be asked for function by "
     "function with \\callergraph instead. The default is NO."},
    {Kind::Bool, "GRAPHICAL_HIERARCHY", "YES", nullptr, "HAVE_DOT",
     "When YES, the class hierarchy is also drawn as graphs instead of only as text. The "
     "default is YES."},
    {Kind::Bool, "DIRECTORY_GRAPH", "YES", nullptr, "HAVE_DOT",
     "When YES, a graph of the dependencies of a directory on other directories is drawn "
     "for every documented directory. The default is YES."},
    {Kind::Enum, "DOT_IMAGE_FORMAT", "png", "png jpg gif svg", "HAVE_DOT",
     "The image format of the graphs: png, jpg, gif or svg. svg needs a browser that shows "
     "SVG images; see also INTERACTIVE_SVG. The default is png."},
    {Kind::Bool, "INTERACTIVE_SVG", "NO", nullptr, "HAVE_DOT",
     "When YES together with DOT_IMAGE_FORMAT svg, large graphs can be zoomed and panned in "
     "the browser. The default is NO."},
    {Kind::Dir, "DOT_PATH", nullptr, nullptr, "HAVE_DOT",
     "The directory of the dot tool. When empty, dot is looked up on the search path."},
    {Kind::ListDir, "DOTFILE_DIRS", nullptr, nullptr, "HAVE_DOT",
     "Directories holding the dot files that \\dotfile commands refer to. Empty by "
     "default."},
    {Kind::ListDir, "MSCFILE_DIRS", nullptr, nullptr, nullptr,
     "Directories holding the message sequence chart files that \\mscfile commands refer "
     "to. Empty by default."},
    {Kind::Int, "DOT_GRAPH_MAX_NODES", "50", "0..10000", "HAVE_DOT",
     "The largest number of nodes a graph may have. A graph that would be larger is cut "
     "short, and the cut is marked by a red box on the edge nodes; a root node with more "
     "direct children than this is not drawn at all. The range is 0 to 10000; the default "
     "is 50."},
    {Kind::Int, "MAX_DOT_GRAPH_DEPTH", "0", "0..1000", "HAVE_DOT",
     "The largest distance from the root at which nodes are still drawn. Deeper nodes are "
     "left out, even when DOT_GRAPH_MAX_NODES would allow them. 0 sets no limit. The range "
     "is 0 to 1000; the default is 0."},
    {Kind::Bool, "DOT_TRANSPARENT", "NO", nullptr, "HAVE_DOT",
     "When YES, graphs get a transparent background. This needs a version of dot that "
     "supports it, and may make the text harder to read. The default is NO."},
    {Kind::Bool, "DOT_MULTI_TARGETS", "NO", nullptr, "HAVE_DOT",
     "When YES, one dot run writes several output files at once, which is faster but needs "
     "a version of dot that allows it. The default is NO."},
    {Kind::Bool, "GENERATE_LEGEND", "YES", nullptr, "HAVE_DOT",
     "When YES, a page is written that explains the meaning of the boxes and arrows of the "
     "graphs, and the graphs link to it. The default is YES."},
    {Kind::Bool, "DOT_CLEANUP", "YES", nullptr, "HAVE_DOT",
     "When YES, the intermediate dot files used to draw the graphs are removed afterwards. "
     "Set it to NO to keep them for inspection. The default is YES."},

    // Names no longer used; reading one only gives a warning.
    {Kind::Obsolete, "USE_WINDOWS_ENCODING", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "DETAILS_AT_TOP", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "QTHELP_FILE", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "QTHELP_CONFIG", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "QUORVEX2QTHELP_LOC", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "MAX_DOT_GRAPH_WIDTH", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "MAX_DOT_GRAPH_HEIGHT", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "CGI_NAME", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "CGI_URL", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "DOC_URL", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "DOC_ABSPATH", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "BIN_ABSPATH", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "EXT_DOC_PATHS", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "USE_INLINE_TREES", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "SHOW_DIRECTORIES", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "HTML_ALIGN_MEMBERS", nullptr, nullptr, nullptr, nullptr},
    {Kind::Obsolete, "SYMBOL_CACHE_SIZE", nullptr, nullptr, nullptr, nullptr},
};

#undef QVX_BUNDLE_ID

// Wraps a paragraph text at blanks so that no line is longer than about 75 columns; newlines in
// the text are kept, so "\n\n" separates paragraphs.
QCString wrapHelp(const char *text)
{
  // The width is counted in bytes, which equals columns as long as the help texts are plain ASCII.
  // A line of exactly 75 is left alone; only a longer one is cut. The input is handled one line at
  // a time, so a newline in the text starts a fresh count.
  const size_t width = 75;
  std::string result;
  const char *p = text;
  // The pointer is read at once, so text must not be null. An empty text skips the loop and gives
  // an empty result. When the text ends in a newline, p stands on the terminator after the last
  // round and the loop stops with that newline as the last character.
  while (*p)
  {
    // Null when no newline is left, which marks the last line; the test after the wrapping relies
    // on it.
    const char *eol = strchr(p, '\n');
    // The newline is not counted, so that the length test sees only text. For "\n\n" the second
    // round gets a length of 0, adds nothing but a newline and so leaves the empty line between
    // two paragraphs.
    size_t lineLen = eol ? (size_t)(eol - p) : strlen(p);
    // A copy is needed because the wrapping removes text from the front, and the help text itself
    // is a constant literal.
    std::string line(p, lineLen);
    // Each round takes at least one character and the blank after it off the line, so the loop
    // comes to an end. A line of 200 characters needs at least two rounds, as a round that finds a
    // blank within the width removes at most 76.
    while (line.size() > width)
    {
      // Finds the last blank at index 75 or below. A blank at 75 itself is allowed, since the text
      // before it then has exactly 75 characters. With blanks at 70 and 76 the cut falls at 70,
      // because the word between them would pass the limit.
      size_t cut = line.rfind(' ', width);
      // Reached when the line starts with a word longer than the width, or when its only blank in
      // reach is the very first character. Cutting at 0 would give an empty line, so the search
      // goes forward instead and the long word stays whole on a line that passes the limit. What
      // it finds is at 75 or later, so the cut cannot be 0 afterwards.
      if (cut == std::string::npos || cut == 0) cut = line.find(' ', width);
      // No blank follows either, so the rest cannot be split without breaking a word. It is added
      // in one piece after the loop, however long it is.
      if (cut == std::string::npos) break;
      result += line.substr(0, cut);
      // The newline takes the place of the blank at the cut. The wrapping therefore changes only
      // blanks into line ends and loses no other character.
      result += '\n';
      // The extra 1 drops the blank as well: with a cut at 70, 71 characters go. Without it the
      // next line would start with a blank, which could then be picked as a cut at 0.
      line.erase(0, cut + 1);
    }
    // Adds what the loop left: the whole line when it was short, the tail of a wrapped one, or a
    // rest without a usable blank.
    result += line;
    // Has to come before the newline is added, so that a text without a final newline does not
    // gain one. It also keeps the step to the next line from working with a null eol.
    if (!eol) break;
    result += '\n';
    // Continues behind the newline, which has just been copied. Standing on it instead would find
    // the same newline again and not move on.
    p = eol + 1;
  }
  return QCString(result);
}

// Splits the range column of an Enum row: "png jpg gif svg" leads to four addValue() calls in that
// order. words must not be null. A long list is written as several literals, as for
// OUTPUT_LANGUAGE, and each one but the last must end in a blank; otherwise "Danish" and "Dutch"
// on two neighbouring lines would become the single value DanishDutch.
void addEnumWords(ConfigEnum *e, const char *words)
{
  std::string w;
  // There is no end condition here, because the terminator has to pass through the body once to
  // deliver the last word. The loop is left from inside.
  for (const char *p = words;; p++)
  {
    // The terminator is handled as a separator, so the last word needs no blank behind it. Tabs
    // and newlines are not separators and would become part of a word.
    if (*p == ' ' || *p == '\0')
    {
      // The word is empty when two blanks follow each other or the text starts or ends with one.
      // Skipping it keeps an empty value out of the choices, and an empty text adds none at all.
      if (!w.empty()) e->addValue(w.c_str());
      // Without this "png jpg" would give the values png and pngjpg.
      w.clear();
      // Comes after the word has been handed over and before p would move past the end of the
      // text.
      if (*p == '\0') break;
    }
    else
    {
      w += *p;
    }
  }
}

// Both results are set in every case, so a caller can rely on them. "40..240" gives 40 and 240.
// The order of the two numbers is not tested, and a text without a number gives 0, so a mistyped
// range in the table shows up only through the limits of the option.
void parseRange(const char *range, int &minVal, int &maxVal)
{
  // atoi stops at the first character that cannot belong to the number, so the dots need not be
  // cut off first. A leading sign is understood: "-5..5" would give -5.
  minVal = atoi(range);
  const char *dots = strstr(range, "..");
  // dots points at the first of the two dots, so the second number starts 2 further on: in
  // "0..10000" the dots are found at index 1 and reading starts at 3. A single number without dots
  // gives a range that holds just that value.
  maxVal = dots ? atoi(dots + 2) : minVal;
}

} // namespace

// Options can be looked up by name only after this has run, so it comes before any reading or
// checking of values. It does not look for names that are already there: a second call for the
// same cfg would add every row once more. cfg must not be null.
void addConfigOptions(Config *cfg)
{
  for (const OptionRow &row : g_optionTable)
  {
    // Remains null for Section, Obsolete and Disabled rows, which the test after the switch
    // depends on. As it is declared inside the loop it starts afresh for each row, so a dependency
    // cannot end up on the option of the row before.
    ConfigOption *opt = nullptr;
    // wrapHelp() cannot take a null pointer, and Section, Obsolete and Disabled rows have no help,
    // hence the test. Wrapping before the switch gives the option kinds the same treatment without
    // repeating the call in each case.
    QCString help = row.help ? wrapHelp(row.help) : QCString();
    // There is no default label, so a compiler that checks switches over an enum can point out a
    // kind without a case. At run time the row of such a kind would be passed over without a
    // message.
    switch (row.kind)
    {
    case Kind::Section:
      // Here the columns have another meaning than elsewhere: name is the title, such as "Source
      // Browser", and def is its description, not a default.
      cfg->addInfo(row.name, row.def);
      break;
    // The three kinds share one case because each becomes a ConfigString; they differ only in the
    // widget type set further down. Code that reads them therefore uses Config_getString for all
    // three, as Config::check() does for MAN_EXTENSION, HTML_HEADER and DOT_PATH.
    case Kind::String:
    case Kind::File:
    case Kind::Dir:
    {
      // The case has braces of its own because of this variable: C++ does not allow a jump to a
      // later case label past its initialisation. The pointer is used to finish setting up the
      // option in this round, and nothing here deletes it.
      ConfigString *s = cfg->addString(row.name, help);
      // Left out for a null default, so the option keeps the value it was created with.
      // PROJECT_BRIEF is such a row.
      if (row.def) s->setDefaultValue(row.def);
      // A plain String row fails this test and the next one, and so keeps the widget type that a
      // ConfigString starts with. The type has to be set after the option exists, since
      // addString() does not take it.
      if (row.kind == Kind::File) s->setWidgetType(ConfigString::File);
      if (row.kind == Kind::Dir) s->setWidgetType(ConfigString::Dir);
      // Keeps the option through its base type, so that the dependency step after the switch works
      // alike for every kind that made one.
      opt = s;
      break;
    }
    // Only name, kind and help matter for the four list kinds, besides the dependency. def and
    // range are not looked at, so the place to change the starting content of a list is
    // Config::check().
    case Kind::List:
    case Kind::ListFile:
    case Kind::ListDir:
    case Kind::ListFileDir:
    {
      ConfigList *l = cfg->addList(row.name, help);
      // At most one of these three tests holds, and a plain List row passes none of them, keeping
      // the widget type that a ConfigList starts with.
      if (row.kind == Kind::ListFile) l->setWidgetType(ConfigList::File);
      if (row.kind == Kind::ListDir) l->setWidgetType(ConfigList::Dir);
      // The names differ between the two sides: the table's ListFileDir is the widget type
      // FileAndDir.
      if (row.kind == Kind::ListFileDir) l->setWidgetType(ConfigList::FileAndDir);
      opt = l;
      break;
    }
    case Kind::Enum:
    {
      // The default is handed over before any word has been added, so at this moment there is no
      // list it could be compared with. A default that is missing from the words has to be noticed
      // when the row is written.
      ConfigEnum *e = cfg->addEnum(row.name, help, row.def);
      // Adds the choices in the order of the row. They are not the last word on what is accepted:
      // for DOT_IMAGE_FORMAT the row lists png, jpg, gif and svg, while Config::check() also
      // accepts png:cairo.
      addEnumWords(e, row.range);
      opt = e;
      break;
    }
    case Kind::Int:
    {
      // The zeros are replaced at once, as parseRange() sets both variables whatever the text
      // looks like.
      int minVal = 0, maxVal = 0;
      parseRange(row.range, minVal, maxVal);
      // The order differs from the row, where the default stands before the range: TAB_SIZE with
      // "4" and "1..16" is passed as 1, 16, 4. All three are plain integers, so exchanging them
      // would compile without complaint. The limits given here are the ones
      // ConfigInt::convertStrToVal() holds a text against.
      opt = cfg->addInt(row.name, help, minVal, maxVal, atoi(row.def));
      break;
    }
    case Kind::Bool:
    {
      // The first test compares addresses, not texts: it holds only for a row that names kFsCase,
      // at present CASE_SENSE_NAMES. It must come before the comparison with "YES", which would
      // take the marker's text for false. The file system's rule is asked for while the table is
      // read, so the default is settled here and does not follow later changes. Config::check()
      // asks the same function when it chooses the file patterns.
      bool def =
          row.def == kFsCase ? portable_fileSystemIsCaseSensitive() : qstrcmp(row.def, "YES") == 0;
      opt = cfg->addBool(row.name, help, def);
      break;
    }
    case Kind::Obsolete:
      // Passes on the name alone and leaves opt null, so nothing further is done with the row.
      cfg->addObsolete(row.name);
      break;
    case Kind::Disabled:
      // Leaves opt null as well. To bring such an option into use, its row needs a real kind
      // together with the columns that kind requires, a default and a help text among them.
      cfg->addDisabled(row.name);
      break;
    }
    // Both tests are needed: opt is null for rows that made no option, and dependsOn is null for
    // options that stand on their own. Only the parent's name is passed, and since parents stand
    // further up in the table, the option of that name has been added in an earlier round.
    if (opt && row.dependsOn) opt->addDependency(row.dependsOn);
  }
}
