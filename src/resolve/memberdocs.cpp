// Merging an entry's documentation into an existing member, and finding the file or namespace
// member that a documentation entry describes.

#include "memberdocs.h"

#include <algorithm>
#include <vector>

#include "arguments.h"
#include "argmatch.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "entry.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberindex.h"
#include "membername.h"
#include "message.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "util.h"

void addMemberDocs(EntryNav *rootNav, MemberDef *md, const char *funcDecl, ArgumentList *al,
                   bool over_load, NamespaceSDict *)
{
  Entry *root = rootNav->entry();
  QCString fDecl = funcDecl;
  fDecl.stripPrefix("extern ");
  // an Objective-C property keeps its own declaration where a getter written in the
  // implementation is matched to it: the getter's signature is not the property's
  if (!(md->isObjCProperty() && root->mtype != Property)) md->setDefinition(fDecl);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);

  ArgumentList *mdAl = md->argumentList();
  if (al)
  {
    mergeArguments(mdAl, al, !root->doc.isEmpty());
  }
  else if (matchArguments2(md->getOuterScope(), md->getFileDef(), mdAl, md->getOuterScope(),
                           rootNav->fileDef(), root->argList.get(), true))
  {
    mergeArguments(mdAl, root->argList.get(), !root->doc.isEmpty());
  }

  if (over_load)
  {
    QCString doc = getOverloadDocs();
    if (!root->doc.isEmpty())
    {
      doc += "<p>";
      doc += root->doc;
    }
    md->setDocumentation(doc, root->docFile, root->docLine);
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
    md->setDocsForDefinition(!root->proto);
  }
  else
  {
    md->setDocumentation(root->doc, root->docFile, root->docLine);
    md->setDocsForDefinition(!root->proto);
    md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    if (!root->inbodyDocs.isEmpty() &&
        (md->inbodyDocumentation().isEmpty() ||
         (rootNav->parent() && !rootNav->parent()->name().isEmpty())))
    {
      md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
    }
  }

  if (md->initializer().isEmpty() && !root->initializer.isEmpty())
    md->setInitializer(root->initializer.data());
  md->setMaxInitLines(root->initLines);

  if (FileDef *rfd = rootNav->fileDef())
  {
    if (md->getStartBodyLine() == -1 && root->bodyLine != -1)
    {
      md->setBodySegment(root->bodyLine, root->endBodyLine);
      md->setBodyDef(rfd);
    }
    md->setRefItems(root->sli.get());
  }

  md->enableCallGraph(md->hasCallGraph() || root->callGraph);
  md->enableCallerGraph(md->hasCallerGraph() || root->callerGraph);

  md->mergeMemberSpecifiers(root->spec);
  md->addSectionsToDefinition(root->anchors.get());
  addMemberToGroups(root, md);
  if (ClassDef *cd = md->getClassDef()) cd->insertUsedFile(root->fileName);

  if (root->mGrpId != -1)
  {
    if (md->getMemberGroupId() != -1)
    {
      if (md->getMemberGroupId() != root->mGrpId)
        warn(root->fileName, root->startLine,
             "member %s belongs to two different groups. The second one found here will be "
             "ignored.",
             md->name().data());
    }
    else
    {
      md->setMemberGroupId(root->mGrpId);
    }
  }
}

/** The namespace \a name names, or null. */
static NamespaceDef *namespaceNamed(const QCString &name)
{
  if (name.isEmpty() || Quorvex::namespaceSDict == nullptr) return nullptr;
  return Quorvex::namespaceSDict->find(name);
}

/** File and namespace members by the name of their namespace, and by that name and their
 *  argument signature. */
struct GlobalMemberLookupScope::Indexes
{
  MemberIndex<std::string> byNamespace{memberNamespaceKey};
  MemberIndex<std::string> bySignature{
      [](const MemberDef *md)
      {
        // a variable or typedef matches whatever the arguments: compared always
        bool anyArgs = md->isVariable() || md->isTypedef();
        return signatureKey(memberNamespaceKey(md),
                            anyArgs ? std::string() : memberArgSignature(md->argumentList()));
      }};
};

namespace
{
/** The indexes of the open lookup scope, or null. */
GlobalMemberLookupScope::Indexes *g_globalMemberIndex = nullptr;

// Below this many members of a name the signature costs more than it saves.
constexpr uint kSignatureThreshold = 16;

} // namespace

GlobalMemberLookupScope::GlobalMemberLookupScope()
{
  if (g_globalMemberIndex == nullptr)
  {
    m_index = std::make_unique<Indexes>();
    g_globalMemberIndex = m_index.get();
  }
}

GlobalMemberLookupScope::~GlobalMemberLookupScope()
{
  if (m_index) g_globalMemberIndex = nullptr;
}

/** The keys of the namespace \a namespaceName and of those the file \a fd uses. */
static std::vector<std::string> namespaceKeys(const QCString &namespaceName, FileDef *fd)
{
  std::vector<std::string> keys{namespaceName.isEmpty() ? std::string() : namespaceName.data()};
  if (NamespaceSDict *nl = fd ? fd->getUsedNamespaces() : nullptr)
    for (NamespaceDef *und : *nl)
      if (!und->name().isEmpty()) keys.emplace_back(und->name().data());
  return keys;
}

/** The members of \a mn that may lie in the namespace \a namespaceName or in one the file
 *  \a fd uses, in list order; the whole list when no lookup scope is open. With a signature
 *  \a sig, only those of that signature or of none. */
static std::vector<MemberDef *> globalCandidates(MemberName *mn, const QCString &namespaceName,
                                                 FileDef *fd, const std::string &sig)
{
  if (g_globalMemberIndex == nullptr) return allMembers(mn);
  std::vector<std::string> keys = namespaceKeys(namespaceName, fd);
  if (sig.empty()) return g_globalMemberIndex->byNamespace.findAny(mn, keys);
  std::vector<std::string> sigKeys;
  for (const std::string &key : keys)
  {
    sigKeys.push_back(signatureKey(key, sig));
    sigKeys.push_back(signatureKey(key, std::string()));
  }
  return g_globalMemberIndex->bySignature.findAny(mn, sigKeys);
}

/** True when the file's using directives include the namespace \a nd. */
static bool usedByFile(FileDef *fd, NamespaceDef *nd)
{
  if (fd == nullptr || nd == nullptr) return false;
  NamespaceSDict *nl = fd->getUsedNamespaces();
  return nl && nl->find(nd->qualifiedName()) != nullptr;
}

bool findGlobalMember(EntryNav *rootNav, const QCString &namespaceName, const char *type,
                      const char *name, const char *tempArg, const char *, const char *decl)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::FindMembers, 0,
               "2. findGlobalMember(namespace=%s,type=%s,name=%s,tempArg=%s,decl=%s)\n",
               namespaceName.data(), type, name, tempArg, decl);
  QCString n = name;
  if (n.isEmpty()) return false;
  if (n.find("::") != -1) return false; // a class member that was never declared

  MemberName *mn = Quorvex::functionNameSDict->find(n + tempArg);
  if (mn == nullptr) mn = Quorvex::functionNameSDict->find(n);
  if (mn)
  {
    Debug::print(Debug::FindMembers, 0, "3. Found symbol scope\n");
    FileDef *rfd = rootNav->fileDef();
    ArgumentLists *tArgLists = root->tArgLists.get();
    bool hasTempLists = tArgLists && !tArgLists->empty();
    bool found = false;
    NamespaceDef *rnd = namespaceNamed(namespaceName);
    Definition *dstScope = rnd ? static_cast<Definition *>(rnd) : Quorvex::globalScope;
    // With many members, only those of the entry's signature can match, besides those whose
    // signature is not settled (compared as always). The comparison may rewrite the entry's
    // arguments against one of the latter; then the rest is compared in full.
    std::string sig;
    if (g_globalMemberIndex && mn->count() > kSignatureThreshold)
      sig = entryArgSignature(root->argList.get(), dstScope, rfd);
    std::vector<QCString> entryTexts;
    if (!sig.empty()) entryTexts = argumentTexts(root->argList.get());
    std::vector<MemberDef *> candidates = globalCandidates(mn, namespaceName, rfd, sig);
    for (size_t ci = 0; ci < candidates.size(); ci++)
    {
      MemberDef *md = candidates[ci];
      if (found) break;
      NamespaceDef *nd = md->getNamespaceDef();
      bool viaUsing = usedByFile(rfd, nd);
      bool inScope = (namespaceName.isEmpty() && nd == nullptr) ||
                     (nd && nd->name() == namespaceName) || viaUsing;
      if (!inScope) continue;
      Debug::print(Debug::FindMembers, 0, "4. Try to add member `%s' to scope `%s'\n",
                   md->name().data(), namespaceName.data());

      ArgumentList *mdAl = md->argumentList();
      bool compared = false;
      bool matching = (mdAl == nullptr && root->argList->empty()) || md->isVariable() ||
                      md->isTypedef() ||
                      (compared = true, matchArguments2(md->getOuterScope(), md->getFileDef(), mdAl,
                                                        dstScope, rfd, root->argList.get(), false));

      ArgumentList *mdTal = md->templateArguments();
      if (hasTempLists && mdTal && tArgLists->back()->count() != mdTal->count()) matching = false;

      // a static member takes documentation only from its own file when the name is shared
      if (md->isStatic() && md->getDefFileName() != root->fileName && mn->count() > 1)
        matching = false;

      if (mdTal && hasTempLists)
      {
        if (tArgLists->back()->count() != mdTal->count() || qstrcmp(md->typeString(), type) != 0)
          matching = false;
      }

      if (matching)
      {
        Debug::print(Debug::FindMembers, 0, "5. Match found\n");
        addMemberDocs(rootNav, md, decl, root->argList.get(), false);
        found = true;
      }
      if (g_globalMemberIndex && (compared || matching))
        g_globalMemberIndex->bySignature.refresh(mn, md);
      if (!found && compared && !sig.empty() && argumentTexts(root->argList.get()) != entryTexts)
      {
        // go on with the members after this one, all of them
        std::vector<MemberDef *> all = globalCandidates(mn, namespaceName, rfd, std::string());
        auto it = std::find(all.begin(), all.end(), md);
        candidates.assign(it == all.end() ? all.end() : it + 1, all.end());
        ci = (size_t)-1;
        sig.clear();
      }
    }
    if (!found && root->relatesType != Duplicate && root->section == Entry::FUNCTION_SEC)
    {
      QCString warnMsg = "no matching file member found for \n";
      warnMsg += decl;
      if (!root->argList->empty()) warnMsg += argListToString(root->argList.get(), true, true);
      if (mn->count() > 0)
      {
        warnMsg += "\nPossible candidates:\n";
        for (MemberDef *md : *mn)
        {
          warnMsg += " '";
          warnMsg += md->declaration();
          warnMsg += "' at line " + QCString().setNum(md->getDefLine()) + " of file " +
                     md->getDefFileName() + "\n";
        }
      }
      // the declarations are text, never a format: they may hold "%"
      warn_simple(root->fileName, root->startLine, warnMsg.data());
    }
  }
  else // documentation for something that was never declared
  {
    QCString t = type;
    if (t != "friend class" && t != "friend struct" && t != "friend union" &&
        (!Config_getBool("TYPEDEF_HIDES_STRUCT") || t.find("typedef ") == -1))
    {
      warn(root->fileName, root->startLine, "documented symbol `%s' was not declared or defined.",
           decl);
    }
  }
  return true;
}
