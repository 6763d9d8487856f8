#include "define.h"

#include <cstring>

#include "arguments.h"
#include "config.h"
#include "defargs.h"
#include "filedef.h"
#include "memberdef.h"
#include "membername.h"
#include "quorvex.h"

bool Define::hasDocumentation() const
{
  static bool extractAll = Config_getBool("EXTRACT_ALL");
  return !definition.isEmpty() && (!doc.isEmpty() || extractAll);
}

// --- DefineDict

Define *DefineDict::find(const char *name) const
{
  auto it = m_index.find(name ? name : "");
  return it == m_index.end() ? nullptr : *it->second;
}

void DefineDict::replace(Define *def)
{
  std::string key = def->name.str();
  remove(key.c_str());
  m_order.push_back(def);
  m_index.emplace(std::move(key), std::prev(m_order.end()));
}

bool DefineDict::remove(const char *name)
{
  auto it = m_index.find(name ? name : "");
  if (it == m_index.end()) return false;
  Define *d = *it->second;
  m_order.erase(it->second);
  m_index.erase(it);
  if (m_owning) delete d;
  return true;
}

void DefineDict::clear()
{
  if (m_owning)
    for (Define *d : m_order)
      delete d;
  m_order.clear();
  m_index.clear();
}

// --- DefineManager::DefinesPerFile

void DefineManager::DefinesPerFile::addDefine(std::unique_ptr<Define> def)
{
  m_defines.replace(def.release());
}

void DefineManager::DefinesPerFile::addInclude(const char *fileName)
{
  if (m_includedFiles.insert(fileName).second) m_includeOrder.push_back(fileName);
}

void DefineManager::DefinesPerFile::collectDefines(DefineManager &mgr, DefineDict &target,
                                                   std::unordered_set<std::string> &visited)
{
  for (const std::string &inc : m_includeOrder)
  {
    DefinesPerFile *dpf = mgr.findFile(inc.c_str());
    if (dpf && visited.insert(inc).second) dpf->collectDefines(mgr, target, visited);
  }
  for (Define *d : m_defines)
    target.replace(d);
}

// --- DefineManager

std::unique_ptr<DefineManager> DefineManager::s_instance;

DefineManager &DefineManager::instance()
{
  if (!s_instance) s_instance.reset(new DefineManager);
  return *s_instance;
}

void DefineManager::deleteInstance()
{
  s_instance.reset();
}

DefineManager::DefinesPerFile *DefineManager::findFile(const char *fileName) const
{
  auto it = m_fileMap.find(fileName ? fileName : "");
  return it == m_fileMap.end() ? nullptr : it->second.get();
}

DefineManager::DefinesPerFile *DefineManager::fileRecord(const char *fileName)
{
  std::unique_ptr<DefinesPerFile> &rec = m_fileMap[fileName];
  if (!rec) rec = std::make_unique<DefinesPerFile>();
  return rec.get();
}

void DefineManager::startContext(const char *fileName)
{
  m_contextDefines.clear();
  m_contextFiles.clear();
  if (fileName == nullptr) return;
  fileRecord(fileName);
  // its macros enter the context as they are scanned, not from its earlier record
  m_contextFiles.insert(fileName);
}

void DefineManager::addFileToContext(const char *fileName)
{
  if (fileName == nullptr) return;
  DefinesPerFile *dpf = findFile(fileName);
  if (dpf == nullptr)
  {
    // a new file, about to be scanned: its macros and includes enter the context as it is
    fileRecord(fileName);
    m_contextFiles.insert(fileName);
    return;
  }
  if (!m_contextFiles.insert(fileName).second) return;
  dpf->collectDefines(*this, m_contextDefines, m_contextFiles);
}

void DefineManager::addInclude(const char *fromFileName, const char *toFileName)
{
  if (fromFileName == nullptr || toFileName == nullptr) return;
  fileRecord(fromFileName)->addInclude(toFileName);
}

void DefineManager::addDefine(const char *fileName, std::unique_ptr<Define> def)
{
  if (fileName == nullptr || !def) return;
  m_contextDefines.replace(def.get());
  fileRecord(fileName)->addDefine(std::move(def));
}

void DefineManager::undefineInContext(const char *name)
{
  Define *d = m_contextDefines.find(name);
  if (d && d->nonRecursive) return;
  m_contextDefines.remove(name);
}

// --- the preprocessor's side

std::unique_ptr<Define> newDefine(const DefineScanState &s)
{
  auto def = std::make_unique<Define>();
  def->name = s.defName;
  def->definition = s.defText.stripWhiteSpace();
  def->nargs = s.defArgs;
  def->fileName = s.fileName;
  def->fileDef = s.fileDef;
  def->lineNr = s.lineNr - s.continuationLines;
  def->columnNr = s.columnNr;
  def->varArgs = s.defVarArgs;
  if (!def->name.isEmpty() && Quorvex::expandAsDefinedDict.count(def->name.str()) > 0)
    def->isPredefined = true;
  return def;
}

/** The initializer of a macro member: the body as written, without a first line that holds
 *  only the continuation backslash. */
static QCString macroInitializer(const QCString &litText)
{
  QCString init = litText;
  int nl = init.find('\n');
  if (nl > 0 && init.left((uint)nl).stripWhiteSpace() == "\\") init = init.mid((uint)nl + 1);
  return init.stripWhiteSpace();
}

void addDefine(const DefineScanState &s)
{
  // The global name dictionary owns the member; without it there is nowhere to keep one.
  if (s.insideDisabledSection || !Quorvex::gatherDefines || !Quorvex::functionNameSDict) return;
  // The macro belongs to the input file that holds it; text of a header outside the input
  // that is read inside braces is documented with the input file being preprocessed, as its
  // other declarations are (a header found on the include path has no page to link to).
  FileDef *owner = s.fileDef && s.fileIsInput ? s.fileDef : s.inputFileDef;
  int line = s.lineNr - s.continuationLines;
  MemberName *mn = Quorvex::functionNameSDict->find(s.defName);
  if (mn)
  {
    // A header is read again inside every brace block that includes it and once more as an
    // input file: its macro stays one member.
    for (MemberDef *md : *mn)
    {
      bool sameFile =
          md->getFileDef() == owner && (s.fileDef != nullptr || md->getDefFileName() == s.fileName);
      if (md->isDefine() && md->getDefLine() == line && sameFile) return;
    }
  }
  auto md = std::make_unique<MemberDef>(s.fileName, line, s.columnNr, "#define", s.defName,
                                        s.defArgsStr, nullptr, Public, Normal, false, Member,
                                        MemberType_Define, nullptr, nullptr);
  if (!s.defArgsStr.isEmpty())
  {
    auto al = std::make_unique<ArgumentList>();
    stringToArgumentList(s.defArgsStr, al.get());
    md->setArgumentList(std::move(al));
  }
  md->setInitializer(macroInitializer(s.defLitText));
  md->setFileDef(owner);
  md->setDefinition("#define " + s.defName);

  MemberDef *member = md.get();
  if (mn == nullptr)
  {
    mn = new MemberName(s.defName);
    Quorvex::functionNameSDict->append(s.defName, mn);
  }
  mn->append(md.release());
  if (owner) owner->insertMember(member);
}

QCString extractTrailingComment(const char *s)
{
  if (s == nullptr) return "";
  int i = (int)strlen(s) - 1;
  while (i >= 0)
  {
    char c = s[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\\')
    {
      i--;
      continue;
    }
    if (c == '/' && i > 0 && s[i - 1] == '*')
    {
      // the end of a block comment: look for its start
      for (int j = i - 2; j > 0; j--)
      {
        if (s[j - 1] == '/' && s[j] == '*')
        {
          const char *open = s + j - 1;
          if (strncmp(open, "/**<", 4) == 0 || strncmp(open, "/*!<", 4) == 0) return open;
          return "";
        }
      }
    }
    return "";
  }
  return "";
}
