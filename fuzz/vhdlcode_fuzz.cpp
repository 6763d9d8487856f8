#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "classdef.h"
#include "collections.h"
#include "filedef.h"
#include "fuzzinit.h"
#include "memberdef.h"
#include "outputgen.h"
#include "quorvex.h"
#include "vhdlcode.h"
#include "vhdldocgen.h"

namespace
{

// Stops the run when a line or font class is closed that was not open, one is opened inside
// another, or anything is left open at the end.
class BalanceSink : public CodeOutputInterface
{
public:
  void codify(const char *) override {}
  void writeCodeLink(const char *, const char *, const char *, const char *, const char *) override
  {
  }
  void writeLineNumber(const char *, const char *, const char *, int) override {}
  void startCodeLine(bool) override
  {
    check(!m_inLine && m_fonts == 0, "a line opened inside a line");
    m_inLine = true;
  }
  void endCodeLine() override
  {
    check(m_inLine && m_fonts == 0, "a line closed that was not open, or with a class open");
    m_inLine = false;
  }
  void startCodeAnchor(const char *) override {}
  void endCodeAnchor() override {}
  void startFontClass(const char *) override
  {
    check(m_inLine, "a font class opened outside a line");
    m_fonts++;
  }
  void endFontClass() override
  {
    check(m_fonts > 0, "a font class closed that was not open");
    m_fonts--;
  }
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}
  void finish() { check(!m_inLine && m_fonts == 0, "a line or font class left open"); }

private:
  static void check(bool ok, const char *what)
  {
    if (!ok)
    {
      fprintf(stderr, "vhdlcode_fuzz: %s\n", what);
      abort();
    }
  }
  bool m_inLine = false;
  int m_fonts = 0;
};

/** The entity top with the signal s, its architecture top::rtl and the package pkg. */
struct Design
{
  ClassSDict classes{17};
  std::unique_ptr<MemberDef> signal;
  FileDef vhd{"/fuzz/", "a.vhd"};
  FileDef ucf{"/fuzz/", "pins.ucf"};
  Design()
  {
    classes.setAutoDelete(true);
    auto unit = [this](const char *name, Protection kind)
    {
      auto *cd = new ClassDef("a.vhd", 1, 1, name, ClassDef::Class);
      cd->setProtection(kind);
      cd->setLanguage(SrcLangExt_VHDL);
      cd->setDocumentation("A unit.", "a.vhd", 1);
      classes.append(name, cd);
      return cd;
    };
    ClassDef *top = unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
    unit("top::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
    unit("pkg", VhdlDocGen::VHDL_PACKAGE_UNIT);
    unit("_pkg", VhdlDocGen::VHDL_PACKAGE_BODY_UNIT);
    signal = std::make_unique<MemberDef>("a.vhd", 1, 1, "bit", "s", "", nullptr, Public, Normal,
                                         false, Member, MemberType_Variable, nullptr, nullptr);
    signal->setMemberSpecifiers(VhdlDocGen::SIGNAL);
    signal->setDocumentation("A signal.", "a.vhd", 1);
    top->insertMember(signal.get());
    signal->setMemberClass(top);
  }
};

} // namespace

// The first byte chooses STRIP_CODE_COMMENTS (bit 0), whether a member is given (bit 1) and
// whether the file is a constraint file (bit 2); the rest is the text, highlighted into a
// sink that checks that every line and font class it opens is closed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static Design *design = nullptr;
  if (design == nullptr)
  {
    fuzzInitConfig();
    design = new Design;
    Quorvex::classSDict = &design->classes;
  }
  if (size == 0) return 0;
  uint8_t flags = data[0];
  std::string text = fuzzText(data + 1, size - 1);
  Config_getBool("STRIP_CODE_COMMENTS") = (flags & 1) != 0;
  MemberDef *md = (flags & 2) ? design->signal.get() : nullptr;
  FileDef *fd = (flags & 4) ? &design->ucf : &design->vhd;
  BalanceSink sink;
  parseVhdlCode(sink, "top::rtl", text.c_str(), false, nullptr, fd, -1, -1, false, md, false,
                nullptr);
  sink.finish();
  return 0;
}
