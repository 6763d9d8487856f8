// The Tcl command dispatcher and the handlers of the commands that define something. The
// lexer reports each command in three kinds of call (it begins, a separator follows a word,
// it ends); the dispatcher collects the words, decides what the command is and calls its
// handler, which fills entries and starts the bodies as nested scripts.
#include <string>
#include <vector>

#include "entry.h"
#include "message.h"
#include "tclscannerhelpers.h"
#include "tclscannerstate.h"

namespace
{

/** Entry \a i of the current command, or "" past its end. */
QCString word(size_t i)
{
  return i < tcl.list_commandwords.size() ? tcl.list_commandwords[i] : QCString("");
}

bool isWord(size_t i, const char *text)
{
  return word(i) == text;
}

/** The line fields of a definition: where the command began and ended. */
void setLines(Entry *e)
{
  e->startLine = tcl.line_command;
  e->bodyLine = tcl.line_body0;
  e->endBodyLine = tcl.line_body1;
}

/** Reports a command whose words do not fit its kind. */
void countWarning(int check)
{
  std::string joined;
  for (size_t i = 0; i < tcl.list_commandwords.size(); i++)
  {
    if (i) joined += ' ';
    const QCString &w = tcl.list_commandwords[i];
    if (!w.isEmpty()) joined += w.data();
  }
  if (tcl.code) return; // reported when the file was parsed
  warn(tcl.file_name.data(), tcl_lineno(), "%d count=%d: %s", check,
       (int)tcl.list_commandwords.size(), joined.c_str());
}

/** Drops a leading "::" and applies the TCL_SUBST pairs once. */
QCString normalisedName(const QCString &name)
{
  QCString s = name.left(2) == "::" ? name.mid(2) : name;
  if (s.isEmpty()) return QCString(""); // a command named "::" is no keyword
  auto it = tcl.config_subst.find(std::string(s.data()));
  if (it != tcl.config_subst.end()) return it->second;
  return s;
}

} // namespace

// --- control flow and plain commands

namespace
{
/** Starts entry \a first of the command as a nested script in the namespace, class and
 *  procedure of the command (an \a expression for a condition), and queues behind it the
 *  pairs \a after. */
void controlScripts(size_t first, const std::vector<QCString> &after, bool expression)
{
  tcl_scan &myScan = tcl_top();
  QCString ns = myScan.ns;
  Entry *cl = myScan.entry_cl;
  Entry *fn = myScan.entry_fn;
  tcl_scan *s = tcl_scan_start('?', word(first), ns, cl, fn);
  s->expression = expression;
  s->after.insert(s->after.end(), after.begin(), after.end());
}
} // namespace

void tcl_command_IF(std::vector<QCString> type)
{
  tcl_codify_cmd("keyword", 0);
  tcl_codify_cmd(nullptr, 1);
  std::vector<QCString> after;
  for (size_t i = 3; i < tcl.list_commandwords.size(); i++)
  {
    after.push_back(i < type.size() ? type[i] : QCString("NULL"));
    after.push_back(word(i));
  }
  controlScripts(2, after, true);
}

void tcl_command_FOR()
{
  tcl_codify_cmd("keyword", 0);
  tcl_codify_cmd(nullptr, 1);
  controlScripts(2,
                 {"NULL", word(3), "expression", word(4), "NULL", word(5), "script", word(6),
                  "NULL", word(7), "script", word(8)},
                 false);
}

void tcl_command_FOREACH()
{
  tcl_codify_cmd("keyword", 0);
  size_t last = tcl.list_commandwords.size() - 1;
  for (size_t i = 1; i < last; i++)
    tcl_codify_cmd(nullptr, (int)i);
  controlScripts(last, {}, false);
}

void tcl_command_WHILE()
{
  tcl_codify_cmd("keyword", 0);
  tcl_codify_cmd(nullptr, 1);
  controlScripts(2, {"NULL", word(3), "script", word(4)}, true);
}

void tcl_command_OTHER()
{
  if (!tcl.code) return;
  for (size_t i = 0; i < tcl.list_commandwords.size(); i++)
  {
    QCString w = tcl.list_commandwords[i];
    if (i == 0)
    {
      tcl_codify_link(w);
      continue;
    }
    if (i % 2 == 1)
    {
      tcl_codify(nullptr, w);
      continue;
    }
    // an argument word: the first name after each left bracket is a call, linked
    std::string myStr;
    bool inBracket = false;
    const char *p = w.isEmpty() ? "" : w.data();
    for (size_t j = 0; p[j]; j++)
    {
      char c = p[j];
      if (!inBracket)
      {
        myStr += c;
        if (c == '[')
        {
          while (p[j + 1] == ' ' || p[j + 1] == '\t' || p[j + 1] == '\n')
            myStr += p[++j];
          tcl_codify(nullptr, myStr.c_str());
          myStr.clear();
          inBracket = true;
        }
      }
      else
      {
        if (c == ' ' || c == '\t' || c == '\n' || c == ']')
        {
          tcl_codify_link(myStr.c_str());
          myStr.clear();
          inBracket = false;
        }
        myStr += c;
      }
    }
    tcl_codify(nullptr, myStr.c_str());
  }
}

// --- definitions

void tcl_command_ARGLIST(QCString &arglist)
{
  Entry *cur = tcl.entry_current;
  if (!cur->argList) cur->argList = std::make_unique<ArgumentList>();
  std::vector<QCString> myArgs;
  tcl_split_list(arglist, myArgs);
  std::string myArglist;
  for (QCString &element : myArgs)
  {
    auto a = std::make_unique<Argument>();
    std::vector<QCString> parts;
    QCString copy = element;
    tcl_split_list(copy, parts);
    if (parts.size() == 2)
    {
      a->name = parts[0];
      a->defval = parts[1].isEmpty() ? QCString(" ") : parts[1];
      myArglist += "?" + std::string(a->name.isEmpty() ? "" : a->name.data()) + "? ";
    }
    else
    {
      a->name = element;
      myArglist += std::string(element.isEmpty() ? "" : element.data()) + " ";
    }
    cur->argList->append(std::move(a));
  }
  arglist = myArglist.c_str();
  cur->args = arglist;
}

namespace
{

enum class FunctionKind
{
  Proc,
  Method,
  Constructor,
  Destructor
};

void tcl_command_function(FunctionKind kind, bool classMethod = false)
{
  tcl_scan &myScan = tcl_top();
  size_t nameAt = 2;
  size_t argsAt = 4;
  size_t bodyAt = 6;
  size_t lastWritten = 5;
  if (kind == FunctionKind::Constructor)
  {
    nameAt = 0;
    argsAt = 2;
    bodyAt = 4;
    lastWritten = 3;
  }
  else if (kind == FunctionKind::Destructor)
  {
    nameAt = 0;
    bodyAt = 2;
    lastWritten = 1;
  }
  tcl_codify_cmd("keyword", 0);
  for (size_t i = 1; i <= lastWritten; i++)
    tcl_codify_cmd(nullptr, (int)i);

  QCString myNs, myName;
  // a name may be quoted like any word: "proc {a::operator +} ..."
  tcl_name(myScan.ns, tcl_unquoted(word(nameAt)), myNs, myName);
  Entry *receiver = nullptr;
  // a name made at run time ("$name", "::n::[list p]") documents nothing
  bool known = tcl_name_known(myName);
  if (kind == FunctionKind::Proc && myName.isEmpty() && !myNs.isEmpty())
  {
    // "proc ::a::b:: {...}" defines the namespace's own command; an empty name would be no
    // member at all
    myName = tcl_namespace_command(myNs);
    known = tcl_name_known(myName);
  }
  if (kind == FunctionKind::Proc)
  {
    if (known) receiver = tcl_entry_namespace(myNs.isEmpty() ? myScan.ns : myNs);
  }
  else if (!myNs.isEmpty())
  {
    if (known) receiver = tcl_entry_class(myNs);
  }
  else
  {
    myNs = myScan.ns;
    if (known) receiver = myScan.entry_cl;
  }
  std::string key = myName.isEmpty() ? std::string() : std::string(myName.data());
  if (kind == FunctionKind::Method) tcl.fn.erase(key);

  Entry *cur = tcl.entry_current;
  cur->section = Entry::FUNCTION_SEC;
  cur->mtype = Method;
  cur->name = myName;
  cur->stat = classMethod;
  setLines(cur);
  tcl_protection(cur);
  if (kind != FunctionKind::Destructor)
  {
    QCString args = word(argsAt);
    tcl_command_ARGLIST(args);
  }
  // A method outside a class body has nowhere to go; it is freed at the end of the run.
  if (receiver) receiver->addSubEntry(cur);
  tcl.fn[key] = cur;

  QCString bodyNs = kind != FunctionKind::Proc ? myNs
                    : receiver                 ? receiver->name
                    : myNs.isEmpty()           ? myScan.ns
                                               : myNs;
  Entry *bodyClass = kind == FunctionKind::Proc ? nullptr : receiver;
  tcl_scan_start(tcl.word_is, word(bodyAt), bodyNs, bodyClass, cur);
}

enum class ScopeKind
{
  Namespace,
  ItclClass,
  OoClass,
  OoDefine
};

void tcl_command_scope(ScopeKind kind)
{
  tcl_scan &myScan = tcl_top();
  size_t nameAt = 2;
  size_t scriptAt = 4;
  size_t joinAfter = 0; // more entries than this are joined into the script
  switch (kind)
  {
  case ScopeKind::Namespace:
    tcl_codify_cmd("keyword", 0);
    tcl_codify_cmd(nullptr, 1);
    tcl_codify_cmd("keyword", 2);
    for (int i = 3; i <= 5; i++)
      tcl_codify_cmd(nullptr, i);
    nameAt = 4;
    scriptAt = 6;
    joinAfter = 7;
    break;
  case ScopeKind::ItclClass:
    tcl_codify_cmd("keyword", 0);
    for (int i = 1; i <= 3; i++)
      tcl_codify_cmd(nullptr, i);
    break;
  case ScopeKind::OoClass:
    tcl_codify_cmd("keyword", 0);
    for (int i = 1; i <= 5; i++)
      tcl_codify_cmd(nullptr, i);
    nameAt = 4;
    scriptAt = 6;
    break;
  case ScopeKind::OoDefine:
    tcl_codify_cmd("keyword", 0);
    for (int i = 1; i <= 3; i++)
      tcl_codify_cmd(nullptr, i);
    joinAfter = 5;
    break;
  }

  QCString myNs, myName;
  tcl_name(myScan.ns, tcl_unquoted(word(nameAt)), myNs, myName);
  if (!myNs.isEmpty()) myName = myNs + "::" + myName;
  std::string key = myName.isEmpty() ? std::string() : std::string(myName.data());

  Entry *myClass = nullptr;
  if (kind == ScopeKind::OoDefine)
  {
    myClass = tcl_entry_class(myName);
  }
  else if (!tcl_name_known(myName))
  {
    // A scope named at run time is no documented scope. The script of such a namespace is
    // read as any other script of the enclosing one; the members of such a class cannot be
    // named, the body runs in the unknown name and documents nothing of its own.
  }
  else
  {
    Entry *cur = tcl.entry_current;
    cur->section = kind == ScopeKind::Namespace ? Entry::NAMESPACE_SEC : Entry::CLASS_SEC;
    cur->name = myName;
    setLines(cur);
    tcl.entry_main->addSubEntry(cur);
    if (kind == ScopeKind::Namespace)
      tcl.ns[key] = cur;
    else
    {
      tcl.cl[key] = cur;
      myClass = cur;
    }
  }

  QCString script = word(scriptAt);
  if (joinAfter && tcl.list_commandwords.size() > joinAfter)
  {
    std::string joined = script.isEmpty() ? "" : script.data();
    for (size_t i = scriptAt + 1; i < tcl.list_commandwords.size(); i++)
    {
      if (!tcl.list_commandwords[i].isEmpty()) joined += tcl.list_commandwords[i].data();
    }
    script = joined.c_str();
    tcl.word_is = ' ';
  }
  if (kind == ScopeKind::Namespace && !tcl_name_known(myName))
    tcl_scan_start(tcl.word_is, script, myScan.ns, myScan.entry_cl, myScan.entry_fn);
  else
    tcl_scan_start(tcl.word_is, script, myName, myClass, nullptr)->ooClass =
        kind == ScopeKind::OoClass || kind == ScopeKind::OoDefine;
}

/** "variable" and "common": \a inclass is set for a "variable" in a class body. A namespace's
 *  "variable a 1 b 2" declares each name of its pairs, and a TclOO class's "variable a b"
 *  each name it lists. */
void tcl_command_VARIABLE(int inclass, bool common)
{
  tcl_scan &myScan = tcl_top();
  tcl_codify_cmd("keyword", 0);
  for (size_t i = 1; i < tcl.list_commandwords.size(); i++)
    tcl_codify_cmd(nullptr, (int)i);

  bool classBody = myScan.entry_cl && !myScan.entry_cl->name.isEmpty();
  size_t count = tcl.list_commandwords.size();
  // the words are separated by blank words: a name every second word, or every fourth where
  // a value follows each name
  size_t step = myScan.ooClass ? 2 : classBody ? count : 4;
  for (size_t at = 2; at < count; at += step)
  {
    QCString given = tcl_unquoted(word(at));
    if (myScan.ooClass && !given.isEmpty() && given.at(0) == '-') continue; // "-append", "-set", "-clear"
    QCString myNs, myName;
    Entry *receiver = nullptr;
    bool stat = false;
    if (classBody && given.find("::") == -1)
    {
      // A plain name in a class body names a member of that class, not of the namespace that
      // the class body runs in: "variable" an instance variable, "common" a shared one.
      myName = given;
      receiver = myScan.entry_cl;
      stat = common;
    }
    else
    {
      // a namespace's variable is a member of the namespace, not a static one
      tcl_name(myScan.ns, given, myNs, myName);
      if (!tcl_name_known(myName))
      {
        // a variable named at run time is not documented
      }
      else if (!myNs.isEmpty())
      {
        receiver = tcl_entry_namespace(myNs);
      }
      else if (inclass)
      {
        receiver = myScan.entry_cl;
      }
      else
      {
        receiver = tcl_entry_namespace(myScan.ns);
      }
    }

    Entry *cur = tcl.entry_current;
    cur->stat = stat;
    cur->section = Entry::VARIABLE_SEC;
    cur->name = myName;
    setLines(cur);
    tcl_protection(cur);
    // nor is one of a namespace named at run time
    if (receiver && tcl_name_known(myName)) receiver->addSubEntry(cur);
    tcl.entry_current = tcl_entry_new();
  }
}

/** "inherit" and "superclass": the base classes of the class whose body this is. */
void tcl_command_BASES()
{
  tcl_codify_cmd("keyword", 0);
  for (size_t i = 1; i < tcl.list_commandwords.size(); i++)
    tcl_codify_cmd(nullptr, (int)i);
  Entry *cl = tcl_top().entry_cl;
  if (!cl || cl->name.isEmpty()) return;
  for (size_t i = 2; i < tcl.list_commandwords.size(); i += 2)
    cl->extends.emplace_back(tcl.list_commandwords[i].data(), Public, Normal);
}

/** The kinds of the entries of an "if": empty when the command is malformed (after the
 *  warning). */
bool classifyIf(std::vector<QCString> &myType)
{
  enum
  {
    AfterCondition,
    AfterThen,
    AfterBody,
    AfterElseif
  } myState = AfterCondition;
  myType = {"keyword", "NULL", "script", "NULL"};
  size_t count = tcl.list_commandwords.size();
  for (size_t i = 4; i < count; i += 2)
  {
    QCString w = word(i);
    bool stop = false;
    switch (myState)
    {
    case AfterCondition:
      if (w == "then")
      {
        myType.insert(myType.end(), {"keyword", "NULL"});
        myState = AfterThen;
      }
      else
      {
        myType.insert(myType.end(), {"script", "NULL"});
        myState = AfterBody;
      }
      break;
    case AfterThen:
      myType.insert(myType.end(), {"script", "NULL"});
      myState = AfterBody;
      break;
    case AfterBody:
      if (w == "elseif")
      {
        myType.insert(myType.end(), {"keyword", "NULL"});
        myState = AfterElseif;
      }
      else if (w == "else" && i + 3 == count)
      {
        myType.insert(myType.end(), {"keyword", "NULL", "script"});
        stop = true;
      }
      else if (i + 1 == count)
      {
        myType.push_back("script");
        stop = true;
      }
      else
      {
        countWarning(2390);
        return false;
      }
      break;
    case AfterElseif:
      myType.insert(myType.end(), {"expression", "NULL"});
      myState = AfterCondition;
      break;
    }
    if (stop) break;
  }
  if (myState != AfterBody)
  {
    countWarning(2399);
    return false;
  }
  return true;
}

/** What ends a command: written at once (\a now), or queued behind the script a handler
 *  started, to be written when that script ends. */
void finishCommand(QCString &myText, bool now)
{
  if (now && !myText.isEmpty())
  {
    tcl_codify("comment", myText);
    myText = "";
  }
  if (!myText.isEmpty())
  {
    tcl_scan &top = tcl_top();
    top.after.push_back("comment");
    top.after.push_back(myText);
  }
}

} // namespace

void tcl_command(int what, const char *text)
{
  if (what == 0)
  {
    tcl_top().line1 = tcl_lineno();
    tcl.line_body0 = tcl_lineno();
    tcl_push_command_state();
    tcl.list_commandwords.clear();
    tcl.string_command.clear();
    tcl.string_last.clear();
    tcl.command = 1;
    tcl.command_bad = false;
    return;
  }
  if (what == 1)
  {
    if (!tcl.string_last.empty())
    {
      tcl.list_commandwords.emplace_back(tcl.string_last.c_str());
      tcl.string_last.clear();
    }
    if (text) tcl.list_commandwords.emplace_back(text);
    return;
  }
  if (what != -1)
  {
    std::string msg = "what " + std::to_string(what);
    if (!tcl.code) warn(tcl.file_name.data(), tcl_lineno(), "%s", msg.c_str());
    tcl_stop();
    return;
  }

  QCString myText = text ? text : "";
  if (tcl.command == 0) return;
  if (!tcl.string_last.empty())
  {
    tcl.list_commandwords.emplace_back(tcl.string_last.c_str());
    tcl.string_last.clear();
  }
  tcl_pop_state();

  if (tcl.command_bad)
  {
    // a malformed word costs its command, not the rest of the script: it is shown as
    // written and defines nothing
    tcl.command_bad = false;
    tcl_command_OTHER();
    finishCommand(myText, true);
    tcl.list_commandwords.clear();
    tcl.command = 0;
    return;
  }

  QCString myStr = word(0);
  Protection myProt = tcl.protection;
  bool tailA = true;
  auto &words = tcl.list_commandwords;

  if (words.size() < 3)
  {
    tcl_command_OTHER();
  }
  else
  {
    myStr = normalisedName(myStr);
    bool done = false;
    if (myStr == "private" || myStr == "protected" || myStr == "public")
    {
      tcl.protection = myStr == "private" ? Private : myStr == "protected" ? Protected : Public;
      tcl_codify_cmd("keyword", 0);
      tcl_codify_cmd(nullptr, 1);
      words.erase(words.begin(), words.begin() + 2);
      if (words.size() == 1)
      {
        // a protection block: its script is scanned with the protection in force after it
        tcl_scan &top = tcl_top();
        tcl_scan_start(tcl.word_is, words[0], top.ns, top.entry_cl, top.entry_fn);
        myProt = tcl.protection;
        tailA = false;
        done = true;
      }
      else
      {
        myStr = normalisedName(word(0));
      }
    }
    bool classMethod = false;
    if (!done && myStr == "self" && tcl_top().ooClass && words.size() >= 7 && word(2) == "method")
    {
      // "self method name args body" in a TclOO class definition: a method of the class itself
      tcl_codify_cmd("keyword", 0);
      tcl_codify_cmd(nullptr, 1);
      words.erase(words.begin(), words.begin() + 2);
      myStr = "method";
      classMethod = true;
    }
    if (!done)
    {
      size_t count = words.size();
      tcl_scan &top = tcl_top();
      int failed = 0; // the check that the command's words did not pass
      auto pad = [&]()
      {
        if (words.size() == 5) words.insert(words.end(), {QCString(""), QCString("")});
        return words.size() == 7;
      };
      bool handled = true;
      if (myStr == "proc")
      {
        if (pad())
          tcl_command_function(FunctionKind::Proc);
        else
          failed = 2227;
      }
      else if (myStr == "method")
      {
        if (pad())
          tcl_command_function(FunctionKind::Method, classMethod);
        else
          failed = 2238;
      }
      else if (myStr == "constructor")
      {
        if (count == 5)
          tcl_command_function(FunctionKind::Constructor);
        else
          failed = 2244;
      }
      else if (myStr == "destructor")
      {
        if (count == 3)
          tcl_command_function(FunctionKind::Destructor);
        else
          failed = 2250;
      }
      else if (myStr == "namespace" && isWord(2, "eval"))
      {
        if (count >= 7)
          tcl_command_scope(ScopeKind::Namespace);
        else
          failed = 2258;
      }
      else if (myStr == "itcl::class")
      {
        if (count == 5)
          tcl_command_scope(ScopeKind::ItclClass);
        else
          failed = 2267;
      }
      else if (myStr == "itcl::body")
      {
        if (count == 7)
          tcl_command_function(FunctionKind::Method);
        else
          failed = 2273;
      }
      else if (myStr == "oo::class" && isWord(2, "create"))
      {
        if (count == 7)
          tcl_command_scope(ScopeKind::OoClass);
        else
          failed = 2281;
      }
      else if (myStr == "oo::define")
      {
        if (count >= 5)
          tcl_command_scope(ScopeKind::OoDefine);
        else
          failed = 2290;
      }
      else
      {
        handled = false;
      }

      if (!handled)
      {
        // "variable" and "common" declare only outside procedure bodies; inside one they
        // fall through to the later rows like any other command.
        handled = true;
        if (myStr == "variable" && (count < 3 || !top.entry_fn))
        {
          if (count >= 3)
            tcl_command_VARIABLE(top.entry_cl && !top.entry_cl->name.isEmpty() ? 1 : 0, false);
          else
            failed = 2296;
        }
        else if (myStr == "common" && (count < 3 || !top.entry_fn))
        {
          if (count >= 3)
            tcl_command_VARIABLE(0, true);
          else
            failed = 2305;
        }
        else if (myStr == "inherit" || myStr == "superclass")
        {
          if (count >= 3)
            tcl_command_BASES();
          else
            failed = 2314;
        }
        else if (myStr == "for")
        {
          if (count == 9)
          {
            tcl_command_FOR();
            tailA = false;
          }
          else
            failed = 2331;
        }
        else if (myStr == "foreach")
        {
          if (count >= 7 && count % 2 == 1)
          {
            tcl_command_FOREACH();
            tailA = false;
          }
          else
            failed = 2337;
        }
        else if (myStr == "if" && count > 4)
        {
          std::vector<QCString> myType;
          if (classifyIf(myType))
          {
            tcl_command_IF(myType);
            tailA = false;
          }
          else
          {
            tcl_command_OTHER();
          }
        }
        else if (myStr == "while")
        {
          if (count == 5)
          {
            tcl_command_WHILE();
            tailA = false;
          }
          else
            failed = 2405;
        }
        else
        {
          tcl_command_OTHER();
        }
      }
      else if (!failed)
      {
        tailA = false; // the definitions started their bodies
      }
      if (failed)
      {
        countWarning(failed);
        tcl_command_OTHER();
        tailA = true;
      }
    }
  }

  finishCommand(myText, tailA);
  tcl.list_commandwords.clear();
  tcl.command = 0;
  tcl.protection = myProt;
}
