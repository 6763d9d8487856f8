#ifndef DEFINITION_H
#define DEFINITION_H

#include <memory>

#include "qcstring.h"
#include "types.h"

class FileDef;
class GroupDef;
struct DefinitionImpl;

/** Root of everything the symbol map can hold. */
class DefinitionIntf
{
public:
  enum DefType
  {
    TypeClass = 0,
    TypeFile = 1,
    TypeNamespace = 2,
    TypeMember = 3,
    TypeGroup = 4,
    TypePackage = 5,
    TypePage = 6,
    TypeDir = 7,
    TypeSymbolList = 8
  };
  virtual ~DefinitionIntf() = default;
  virtual DefType definitionType() const = 0;
};

/** Base of every documented symbol: name, scope, documentation, body position. */
class Definition : public DefinitionIntf
{
public:
  Definition(const char *df, int dl, int dc, const char *name, const char *b = nullptr,
             const char *d = nullptr, bool isSymbol = true);
  ~Definition() override;

  virtual QCString displayName(bool includeScope = true) const = 0;
  virtual QCString qualifiedName() const;
  virtual QCString getOutputFileBase() const = 0;
  virtual QCString anchor() const = 0;
  virtual bool hasDocumentation() const;
  virtual bool hasUserDocumentation() const;
  virtual bool isLinkableInProject() const = 0;
  virtual bool isLinkable() const = 0;
  virtual QCString getReference() const;
  virtual bool isReference() const;
  virtual Definition *getOuterScope() const;
  virtual void setDocumentation(const char *d, const char *docFile, int docLine,
                                bool stripWhiteSpace = true);
  virtual void setBriefDescription(const char *b, const char *briefFile, int briefLine);
  virtual void setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine);
  virtual void setOuterScope(Definition *d);
  virtual void setHidden(bool b);

  const QCString &name() const { return m_name; }
  QCString localName() const;
  void setLocalName(const QCString &name);
  QCString getDefFileName() const;
  QCString getDefFileExtension() const;
  int getDefLine() const { return m_defLine; }
  int getDefColumn() const { return m_defColumn; }
  SrcLangExt getLanguage() const;
  void setLanguage(SrcLangExt lang);
  bool isHidden() const;
  void setReference(const char *r);

  QCString documentation() const;
  int docLine() const;
  QCString docFile() const;
  QCString briefDescription(bool abbr = false) const;
  int briefLine() const;
  QCString briefFile() const;
  QCString inbodyDocumentation() const;
  int inbodyLine() const;
  QCString inbodyFile() const;

  void setBodySegment(int bls, int ble);
  void setBodyDef(FileDef *fd);
  int getStartBodyLine() const;
  int getEndBodyLine() const;
  FileDef *getBodyDef() const;

  void mergeRefItems(Definition *d);

protected:
  Definition(const Definition &d);

private:
  Definition &operator=(const Definition &) = delete;
  std::unique_ptr<DefinitionImpl> m_impl;
  QCString m_name;
  bool m_isSymbol;
  int m_defLine;
  int m_defColumn;
};

#endif
