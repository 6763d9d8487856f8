#ifndef TCLSCANNERSTATE_H
#define TCLSCANNERSTATE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qcstring.h"
#include "types.h"

class CodeOutputInterface;
class Entry;
class MemberDef;
class ParserInterface;

/** One script on the scan stack: the top-level text of a run or a nested body. */
struct tcl_scan
{
  char type[2] = {' ', '\0'}; ///< the delimiter that enclosed the script, or a blank
  int line0 = 1;              ///< line on which the script begins
  int line1 = 1;              ///< line at which this script resumes after a nested one
  void *buffer_state = nullptr; ///< the lexer buffer holding the script
  int stack_depth = 0;        ///< depth of the lexer's start-condition stack under this script
  QCString ns;                ///< namespace the script runs in ("" or " " for the global one)
  Entry *entry_fn = nullptr;  ///< procedure or method whose body this is
  Entry *entry_cl = nullptr;  ///< class whose body this is
  Entry *entry_scan = nullptr; ///< scope entry of the script
  Protection protection = Public;
  /** The script is an expression (a condition or a loop test): a braced part may be
   *  followed by any character, as in "{} )". */
  bool expression = false;
  /** The script is a TclOO class definition: "variable" lists names, "self method" defines
   *  a class method. */
  bool ooClass = false;
  /** Work for the end of the script: pairs of (font class, text), possibly with the word
   *  "script" (or "expression") followed by a further script to scan. */
  std::vector<QCString> after;
};

/** Everything one run of the Tcl front end reads and writes. There is one, for the whole
 *  process; every run starts with tcl_init(). */
struct TclScannerState
{
  CodeOutputInterface *code = nullptr; ///< the code output; null when parsing
  int code_line = 1;
  int code_linenumbers = 1;
  QCString code_font; ///< the font class open in the code output; null when none
  size_t code_written = 0; ///< bytes of the input written to the code output so far
  bool stopped = false;    ///< a scan error ended the scan
  bool command_bad = false; ///< a scan error was found in the command being collected
  bool config_autobrief = false;
  std::map<std::string, QCString> config_subst; ///< TCL_SUBST: command name to replacement
  std::string input_string; ///< the whole text of the run, ending with the end marker
  size_t input_position = 0;
  QCString file_name;
  ParserInterface *this_parser = nullptr; ///< set when comments become documentation
  int command = 0;
  int comment = 0;
  char word_is = ' ';
  int line_comment = 0;
  int line_commentline = 0;
  int line_command = 0;
  int line_body0 = 0;
  int line_body1 = 0;
  // The texts below grow one match at a time, so they are kept where appending is cheap.
  std::string string_command;
  std::string string_commentline;
  std::string string_commentcodify;
  std::string string_comment;
  std::string string_last;
  Entry *entry_main = nullptr;
  Entry *entry_file = nullptr;
  Entry *entry_current = nullptr;
  Entry *entry_inside = nullptr;
  /** Words and separators of the current command, alternating: word k is entry 2k. */
  std::vector<QCString> list_commandwords;
  /** The scan stack; the back is the script being scanned (the newest frame). */
  std::vector<std::unique_ptr<tcl_scan>> scan;
  std::map<std::string, Entry *> ns; ///< namespace entries by name; "::" is the global one
  std::map<std::string, Entry *> cl; ///< class entries by name
  std::map<std::string, Entry *> fn; ///< procedure and method entries by local name
  /** Every entry made in this run; the ones that end it without a parent are freed. */
  std::vector<Entry *> entry;
  Protection protection = Public;
  MemberDef *memberdef = nullptr;
};

extern TclScannerState tcl;

/** The end-of-script marker that closes every text the lexer scans. */
constexpr char TCL_END_MARKER = '\x1A';

#endif
