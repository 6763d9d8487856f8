// The symbol dump ("symbols.sql") written with the -m option.

#include "symboldump.h"

#include "definition.h"
#include "ftextstream.h"
#include "message.h"
#include "namespacedef.h"
#include "qfile.h"
#include "quorvex.h"

namespace
{
/** \a s as an SQL string literal: in single quotes, each quote doubled. */
QCString sqlString(const QCString &s)
{
  // The name it's becomes 'it''s', and a null string becomes the empty literal ''.
  QCString result = "'";
  const char *p = s.data();
  if (p)
    for (; *p; p++)
    {
      if (*p == '\'') result += '\'';
      result += *p;
    }
  result += "'";
  return result;
}
} // namespace

void dumpSymbol(FTextStream &t, Definition *d)
{
  QCString anchor;
  // Members share the page of their container, so the anchor tells them apart: page classA with
  // extension .html and anchor x1 gives "classA.html:x1". Other kinds are named by the page alone.
  if (d->definitionType() == DefinitionIntf::TypeMember) anchor = ":" + d->anchor();
  QCString scope;
  // A symbol without an outer scope, or directly in the global one, keeps an empty scope_id.
  Definition *outer = d->getOuterScope();
  if (outer && outer != (Definition *)Quorvex::globalScope)
    scope = outer->getOutputFileBase() + Quorvex::htmlFileExtension;
  QCString symbol = d->getOutputFileBase() + Quorvex::htmlFileExtension + anchor;
  QCString line;
  line.setNum(d->getDefLine());
  QCString statement = "REPLACE INTO symbols (symbol_id,scope_id,name,file,line) VALUES(";
  statement += sqlString(symbol) + "," + sqlString(scope) + "," + sqlString(d->name()) + "," +
               sqlString(d->getDefFileName()) + "," + sqlString(line) + ");";
  t << statement << "\n";
}

bool dumpSymbolMap()
{
  QFile f("symbols.sql");
  if (!f.open(IO_WriteOnly))
  {
    err("cannot open file symbols.sql for writing\n");
    return false;
  }
  FTextStream t(&f);
  if (Quorvex::symbolMap)
  {
    for (DefinitionIntf *intf : *Quorvex::symbolMap)
    {
      // An entry is either one definition or a DefinitionList, and the type decides which cast is
      // valid. The global scope is left out in both cases.
      if (intf->definitionType() == DefinitionIntf::TypeSymbolList)
      {
        for (Definition *d : *static_cast<DefinitionList *>(intf))
          if (d != (Definition *)Quorvex::globalScope) dumpSymbol(t, d);
      }
      else if (intf != (DefinitionIntf *)Quorvex::globalScope)
      {
        dumpSymbol(t, static_cast<Definition *>(intf));
      }
    }
  }
  // The stream refers to f, so it is detached before the file is closed.
  t.unsetDevice();
  f.close();
  return true;
}
