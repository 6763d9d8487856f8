#ifndef TCLSCANNERHELPERS_H
#define TCLSCANNERHELPERS_H

#include <vector>

#include "qcstring.h"
#include "tclscannerstate.h"

class Entry;

// --- the lexer (tclscanner.l)

/** The lexer's line counter. */
int tcl_lineno();
void tcl_set_lineno(int line);
/** Enters the state between the words of a command. */
void tcl_push_command_state();
/** Leaves the current start condition; never leaves the bottom one. */
void tcl_pop_state();
/** Stops the scan after an error: the current match is given back and the next character
 *  ends the run. */
void tcl_stop();
/** Pushes a frame for the script \a content and switches the lexer to it. \a type is the
 *  enclosing delimiter, a blank for none, or '?' to take it from the content. */
tcl_scan *tcl_scan_start(char type, QCString content, QCString ns, Entry *entry_cl,
                         Entry *entry_fn);
/** Ends the current nested script and resumes its parent (or the next queued script). */
void tcl_scan_end();
/** Resets the state record for a run; the caller has set input_string. */
void tcl_init();
/** Scans the whole input of a run under entry_main. */
void tcl_parse(QCString ns, QCString cls);

// --- entries and names (tclscannerhelpers.cpp)

/** The top of the scan stack: the script being scanned. */
tcl_scan &tcl_top();
/** A fresh entry of this run. */
Entry *tcl_entry_new();
/** Gives \a e one of Public, Protected and Private: its own when a comment made it protected
 *  or private, else the protection in force. */
void tcl_protection(Entry *e);
/** Splits \a name0, taken in namespace \a ns0, into namespace \a ns and local \a name. */
void tcl_name(const QCString &ns0, const QCString &name0, QCString &ns, QCString &name);
/** The name shown for the command a namespace has of its own ("proc ::a::b:: ..." defines
 *  the command "::a::b::", called as "::a::b:: sub ..."): the last component of \a ns, "b". */
QCString tcl_namespace_command(const QCString &ns);
/** The text a word stands for when it is one braced or quoted part: "{a b}" is "a b". */
QCString tcl_unquoted(const QCString &word);
/** Whether \a name can be known without running the script: a variable or command
 *  substitution in it ("n::$x", "[list n]") makes it a name only the run can tell. */
bool tcl_name_known(const QCString &name);
/** The namespace entry of \a ns, made under the root when new; "" is the global one. Null
 *  for a namespace whose name is not known. */
Entry *tcl_entry_namespace(QCString ns);
/** The class entry of \a cl, made under the root when new; null for "" and for a name that
 *  is not known. */
Entry *tcl_entry_class(QCString cl);
/** Frees the entries of the run that ended without a parent. */
void tcl_free_unattached();

// --- Tcl lists (tclscannerhelpers.cpp)

/** Splits the Tcl list \a str into \a list; a malformed list gives \a str as one element.
 *  One pair of enclosing braces or quotes is first removed from \a str itself. */
void tcl_split_list(QCString &str, std::vector<QCString> &list);
/** The elements of \a text, braced or not, without substitutions. 0 on success; 1 when the
 *  text is not a well-formed list, and \a elements is then empty. */
int Tcl_SplitList(const char *text, std::vector<QCString> &elements);
/** Finds the first element of the \a length bytes at \a list. 0 on success, 1 when it is
 *  malformed. \a sizePtr and \a bracePtr may be null. */
int TclFindElement(const char *list, int length, const char **elementPtr, const char **nextPtr,
                   int *sizePtr, int *bracePtr);

// --- code output

/** Writes \a text in font class \a s (null or "NULL" for none). */
void tcl_codify(const char *s, const char *text);
void tcl_codify(const char *s, const QCString &text);
/** Writes entry \a i of the current command in font class \a s. */
void tcl_codify_cmd(const char *s, int i);
/** Closes the font class open in the code output. */
void tcl_font_end();
/** Writes a command name, linked to its documented procedure where there is one. */
void tcl_codify_link(QCString name);
/** 1 when \a str (blanks and a leading "::" aside) is a built-in Tcl or Tk command. */
int tcl_keyword(QCString str);
/** Forgets the members that links point at; the next link builds the table again. */
void tcl_reset_link_table();

// --- commands (tclcommands.cpp)

/** Collects one command: \a what is 0 when it begins, 1 for a separator, -1 when it ends. */
void tcl_command(int what, const char *text);
/** Fills the arguments of entry_current from the Tcl argument list \a arglist and replaces
 *  it with the argument string shown for the procedure. */
void tcl_command_ARGLIST(QCString &arglist);
void tcl_command_IF(std::vector<QCString> type);
void tcl_command_FOR();
void tcl_command_FOREACH();
void tcl_command_WHILE();
void tcl_command_OTHER();

#endif
