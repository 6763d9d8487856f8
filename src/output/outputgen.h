#ifndef OUTPUTGEN_H
#define OUTPUTGEN_H

#include <memory>
#include <vector>

#include "ftextstream.h"
#include "outputops.h"
#include "qcstring.h"
#include "section.h"

class Definition;
class MemberDef;
class DocNode;
class QFile;
class QIODevice;
class ClassDiagram;
class DotClassGraph;
class DotInclDepGraph;
class DotGroupCollaboration;
class DotCallGraph;
class DotDirDeps;
class DotGfxHierarchyTable;

/** Sections of the printed manual. */
enum IndexSections
{
  isTitlePageStart,
  isTitlePageAuthor,
  isMainPage,
  isModuleIndex,
  isDirIndex,
  isNamespaceIndex,
  isClassHierarchyIndex,
  isCompoundIndex,
  isFileIndex,
  isPageIndex,
  isModuleDocumentation,
  isDirDocumentation,
  isNamespaceDocumentation,
  isClassDocumentation,
  isFileDocumentation,
  isExampleDocumentation,
  isPageDocumentation,
  isPageDocumentation2,
  isEndIndex
};

/** Tab of the navigation bar to highlight. */
enum HighlightedItem
{
  HLI_None = 0,
  HLI_Main,
  HLI_Modules,
  HLI_Namespaces,
  HLI_Hierarchy,
  HLI_Classes,
  HLI_Annotated,
  HLI_Files,
  HLI_NamespaceMembers,
  HLI_Functions,
  HLI_Globals,
  HLI_Pages,
  HLI_Examples,
  HLI_Search,
  HLI_UserGroup,
  HLI_ClassVisible,
  HLI_NamespaceVisible,
  HLI_FileVisible
};

#define QVX_PURE_OP(name, params, args) virtual void name params = 0;

/** Sink of highlighted source code. */
class CodeOutputInterface
{
public:
  virtual ~CodeOutputInterface() {}
  QVX_CODE_OPS(QVX_PURE_OP)
};

/** Document-markup operations used by documentation visitors and page writers. */
class BaseOutputDocInterface : public CodeOutputInterface
{
public:
  virtual ~BaseOutputDocInterface() {}
  enum ParamListTypes
  {
    Param,
    RetVal,
    Exception
  };
  enum SectionTypes
  {
    EnumValues,
    Examples
  };

  /** Writes nothing; true when \a textStr is empty. The output list parses and writes. */
  virtual bool parseText(const QCString &textStr) { return textStr.isEmpty(); }

  QVX_DOC_OPS(QVX_PURE_OP)
};

class OutputGenerator;

/** Base of every page generator: the stream, the open file and the active state. */
class OutputGenerator : public BaseOutputDocInterface
{
public:
  enum OutputType
  {
    Html,
    Latex,
    Man,
    RTF,
    XML,
    DEF,
    Perl
  };

  OutputGenerator();
  virtual ~OutputGenerator();
  OutputGenerator(const OutputGenerator &) = delete;
  OutputGenerator &operator=(const OutputGenerator &) = delete;

  // selection, driven by the output list
  virtual void enable() = 0;
  virtual void disable() = 0;
  virtual void enableIf(OutputType o) = 0;
  virtual void disableIf(OutputType o) = 0;
  virtual void disableIfNot(OutputType o) = 0;
  virtual bool isEnabled(OutputType o) = 0;
  virtual OutputGenerator *get(OutputType o) = 0;
  virtual void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) = 0;

  QVX_PAGE_OPS(QVX_PURE_OP)

  void startPlainFile(const char *name);
  void endPlainFile();
  void pushGeneratorState();
  void popGeneratorState();
  bool isEnabled() const { return active; }

protected:
  /** The selection rules every concrete generator shares, given its own type. */
  void enableImpl();
  void disableImpl() { active = false; }
  bool isEnabledImpl(OutputType own, OutputType o) const { return own == o && active; }
  /** An exception list's heading in the formats that write it as one line of text:
   *  " raises (E, F)" as the list is written. */
  void writeInlineExceptionEntry(const char *prefix, bool closeBracket);

  FTextStream t;
  std::unique_ptr<QIODevice> file; ///< the open page, written through a buffer
  QCString fileName;
  QCString dir;
  bool active = true;
  std::vector<bool> genStack;
};

/** Concrete generators derive from this to get the selection operations for their type. */
template <OutputGenerator::OutputType Type>
class TypedOutputGenerator : public OutputGenerator
{
public:
  static constexpr OutputType type = Type;
  void enable() override { enableImpl(); }
  void disable() override { disableImpl(); }
  void enableIf(OutputType o) override
  {
    if (o == Type) enable();
  }
  void disableIf(OutputType o) override
  {
    if (o == Type) disable();
  }
  void disableIfNot(OutputType o) override
  {
    if (o != Type) disable();
  }
  bool isEnabled(OutputType o) override { return isEnabledImpl(Type, o); }
  OutputGenerator *get(OutputType o) override { return o == Type ? this : nullptr; }
  using OutputGenerator::isEnabled;
};

/** Generator selection and the state stack; implemented by the output list. */
class OutputDocInterface : public BaseOutputDocInterface
{
public:
  virtual ~OutputDocInterface() {}
  virtual void disableAllBut(OutputGenerator::OutputType o) = 0;
  virtual void enableAll() = 0;
  virtual void disableAll() = 0;
  virtual void disable(OutputGenerator::OutputType o) = 0;
  virtual void enable(OutputGenerator::OutputType o) = 0;
  virtual bool isEnabled(OutputGenerator::OutputType o) = 0;
  virtual void pushGeneratorState() = 0;
  virtual void popGeneratorState() = 0;
};

/** Sink that linkified text is written to. */
class TextGeneratorIntf
{
public:
  virtual ~TextGeneratorIntf() {}
  virtual void writeString(const char *s, bool keepSpaces) const = 0;
  virtual void writeBreak(int indent) const = 0;
  virtual void writeLink(const char *extRef, const char *file, const char *anchor,
                         const char *text) const = 0;
};

/** Writes linkified text into an output list. */
class TextGeneratorOLImpl : public TextGeneratorIntf
{
public:
  explicit TextGeneratorOLImpl(OutputDocInterface &od) : m_od(od) {}
  void writeString(const char *s, bool keepSpaces) const override;
  void writeBreak(int indent) const override;
  void writeLink(const char *extRef, const char *file, const char *anchor,
                 const char *text) const override;

private:
  OutputDocInterface &m_od;
};

#undef QVX_PURE_OP

#endif
