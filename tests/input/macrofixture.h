#ifndef INPUT_MACROFIXTURE_H
#define INPUT_MACROFIXTURE_H

// A fresh macro store with one input file open, and a short way to define macros in it.

#include <gtest/gtest.h>

#include "define.h"

class MacroTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DefineManager::deleteInstance();
    DefineManager::instance().startContext("t.c");
  }
  void TearDown() override { DefineManager::deleteInstance(); }

  /** Defines \a name in \a file; \a definition is in marker form ("@0" for parameter 0). */
  static void define(const char *name, const char *definition, int nargs = -1, bool varArgs = false,
                     bool nonRecursive = false, const char *file = "t.c")
  {
    auto d = std::make_unique<Define>();
    d->name = name;
    d->definition = definition;
    d->nargs = nargs;
    d->varArgs = varArgs;
    d->nonRecursive = nonRecursive;
    d->fileName = file;
    DefineManager::instance().addDefine(file, std::move(d));
  }
  static QCString definitionOf(const char *name)
  {
    Define *d = DefineManager::instance().isDefined(name);
    return d ? d->definition : QCString("<none>");
  }
};

#endif
