#ifndef OUTPUTOPS_H
#define OUTPUTOPS_H

// The operation tables of the output interfaces. Each entry is
//   X(name, (parameter declarations), (argument names))
// The interfaces declare their pure virtual operations from these tables and
// the output list generates its forwarders from them, so an operation is
// written down exactly once.

// Sink of highlighted source code.
#define QVX_CODE_OPS(X)                                                                            \
  X(codify, (const char *s), (s))                                                                  \
  X(writeCodeLink,                                                                                 \
    (const char *ref, const char *file, const char *anchor, const char *name,                      \
     const char *tooltip),                                                                         \
    (ref, file, anchor, name, tooltip))                                                            \
  X(writeLineNumber, (const char *ref, const char *file, const char *anchor, int lineNumber),      \
    (ref, file, anchor, lineNumber))                                                               \
  X(startCodeLine, (bool hasLineNumbers), (hasLineNumbers))                                        \
  X(endCodeLine, (), ())                                                                           \
  X(startCodeAnchor, (const char *label), (label))                                                 \
  X(endCodeAnchor, (), ())                                                                         \
  X(startFontClass, (const char *c), (c))                                                          \
  X(endFontClass, (), ())                                                                          \
  X(writeCodeAnchor, (const char *name), (name))                                                   \
  X(setCurrentDoc, (Definition * context, const char *anchor, bool isSourceFile),                  \
    (context, anchor, isSourceFile))                                                               \
  X(addWord, (const char *word, bool hiPriority), (word, hiPriority))

// Document-markup operations for running text (parseText excluded: it has a body).
#define QVX_DOC_OPS(X)                                                                             \
  X(startItemList, (), ())                                                                         \
  X(startItemListItem, (), ())                                                                     \
  X(endItemListItem, (), ())                                                                       \
  X(endItemList, (), ())                                                                           \
  X(docify, (const char *s), (s))                                                                  \
  X(writeChar, (char c), (c))                                                                      \
  X(writeString, (const char *text), (text))                                                       \
  X(startParagraph, (), ())                                                                        \
  X(endParagraph, (), ())                                                                          \
  X(writeObjectLink, (const char *ref, const char *file, const char *anchor, const char *name),    \
    (ref, file, anchor, name))                                                                     \
  X(startHtmlLink, (const char *url), (url))                                                       \
  X(endHtmlLink, (), ())                                                                           \
  X(startBold, (), ())                                                                             \
  X(endBold, (), ())                                                                               \
  X(startTypewriter, (), ())                                                                       \
  X(endTypewriter, (), ())                                                                         \
  X(startEmphasis, (), ())                                                                         \
  X(endEmphasis, (), ())                                                                           \
  X(startCodeFragment, (), ())                                                                     \
  X(endCodeFragment, (), ())                                                                       \
  X(writeRuler, (), ())                                                                            \
  X(startDescription, (), ())                                                                      \
  X(endDescription, (), ())                                                                        \
  X(startDescItem, (), ())                                                                         \
  X(startDescForItem, (), ())                                                                      \
  X(endDescForItem, (), ())                                                                        \
  X(endDescItem, (), ())                                                                           \
  X(startCenter, (), ())                                                                           \
  X(endCenter, (), ())                                                                             \
  X(startSmall, (), ())                                                                            \
  X(endSmall, (), ())                                                                              \
  X(startSimpleSect, (BaseOutputDocInterface::SectionTypes t, const char *file, const char *anchor, const char *title),    \
    (t, file, anchor, title))                                                                      \
  X(endSimpleSect, (), ())                                                                         \
  X(startParamList, (BaseOutputDocInterface::ParamListTypes t, const char *title), (t, title))                             \
  X(endParamList, (), ())                                                                          \
  X(startTitle, (), ())                                                                            \
  X(endTitle, (), ())                                                                              \
  X(writeAnchor, (const char *fileName, const char *name), (fileName, name))                       \
  X(startSection, (const char *lab, const char *title, SectionInfo::SectionType t),                \
    (lab, title, t))                                                                               \
  X(endSection, (const char *lab, SectionInfo::SectionType t), (lab, t))                           \
  X(lineBreak, (const char *style), (style))                                                       \
  X(addIndexItem, (const char *s1, const char *s2), (s1, s2))                                      \
  X(writeNonBreakableSpace, (int num), (num))                                                      \
  X(startDescTable, (const char *title), (title))                                                  \
  X(endDescTable, (), ())                                                                          \
  X(startDescTableTitle, (), ())                                                                   \
  X(endDescTableTitle, (), ())                                                                     \
  X(startDescTableData, (), ())                                                                    \
  X(endDescTableData, (), ())                                                                      \
  X(startTextLink, (const char *file, const char *anchor), (file, anchor))                         \
  X(endTextLink, (), ())                                                                           \
  X(startPageRef, (), ())                                                                          \
  X(endPageRef, (const char *c, const char *a), (c, a))                                            \
  X(startSubsection, (), ())                                                                       \
  X(endSubsection, (), ())                                                                         \
  X(startSubsubsection, (), ())                                                                    \
  X(endSubsubsection, (), ())

// Page-structure operations of a page generator, from startFile to endLabels.
#define QVX_PAGE_OPS(X)                                                                            \
  X(startFile, (const char *name, const char *manName, const char *title),                         \
    (name, manName, title))                                                                        \
  X(writeSearchInfo, (), ())                                                                       \
  X(writeFooter, (const char *navPath), (navPath))                                                 \
  X(endFile, (), ())                                                                               \
  X(startIndexSection, (IndexSections is), (is))                                                   \
  X(endIndexSection, (IndexSections is), (is))                                                     \
  X(writePageLink, (const char *name, bool first), (name, first))                                  \
  X(startProjectNumber, (), ())                                                                    \
  X(endProjectNumber, (), ())                                                                      \
  X(writeStyleInfo, (int part), (part))                                                            \
  X(startTitleHead, (const char *fileName), (fileName))                                            \
  X(endTitleHead, (const char *fileName, const char *name), (fileName, name))                      \
  X(startIndexListItem, (), ())                                                                    \
  X(endIndexListItem, (), ())                                                                      \
  X(startIndexList, (), ())                                                                        \
  X(endIndexList, (), ())                                                                          \
  X(startIndexKey, (), ())                                                                         \
  X(endIndexKey, (), ())                                                                           \
  X(startIndexValue, (bool hasBrief), (hasBrief))                                                  \
  X(endIndexValue, (const char *name, bool hasBrief), (name, hasBrief))                            \
  X(startIndexItem, (const char *ref, const char *f), (ref, f))                                    \
  X(endIndexItem, (const char *ref, const char *f), (ref, f))                                      \
  X(startGroupHeader, (int extraIndentLevel), (extraIndentLevel))                                  \
  X(endGroupHeader, (int extraIndentLevel), (extraIndentLevel))                                    \
  X(startMemberSections, (), ())                                                                   \
  X(endMemberSections, (), ())                                                                     \
  X(startHeaderSection, (), ())                                                                    \
  X(endHeaderSection, (), ())                                                                      \
  X(startMemberHeader, (const char *anchor), (anchor))                                             \
  X(endMemberHeader, (), ())                                                                       \
  X(startMemberSubtitle, (), ())                                                                   \
  X(endMemberSubtitle, (), ())                                                                     \
  X(startMemberDocList, (), ())                                                                    \
  X(endMemberDocList, (), ())                                                                      \
  X(startMemberList, (), ())                                                                       \
  X(endMemberList, (), ())                                                                         \
  X(startInlineHeader, (), ())                                                                     \
  X(endInlineHeader, (), ())                                                                       \
  X(startAnonTypeScope, (int indent), (indent))                                                    \
  X(endAnonTypeScope, (int indent), (indent))                                                      \
  X(startMemberItem, (const char *anchor, int annoType, const char *inheritId),                    \
    (anchor, annoType, inheritId))                                                                 \
  X(endMemberItem, (), ())                                                                         \
  X(startMemberTemplateParams, (), ())                                                             \
  X(endMemberTemplateParams, (const char *anchor, const char *inheritId), (anchor, inheritId))     \
  X(startMemberGroupHeader, (bool hasHeader), (hasHeader))                                         \
  X(endMemberGroupHeader, (), ())                                                                  \
  X(startMemberGroupDocs, (), ())                                                                  \
  X(endMemberGroupDocs, (), ())                                                                    \
  X(startMemberGroup, (), ())                                                                      \
  X(endMemberGroup, (bool hasHeader), (hasHeader))                                                 \
  X(insertMemberAlign, (bool templ), (templ))                                                      \
  X(startMemberDoc,                                                                                \
    (const char *clname, const char *memname, const char *anchor, const char *title,               \
     bool showInline),                                                                             \
    (clname, memname, anchor, title, showInline))                                                  \
  X(endMemberDoc, (bool hasArgs), (hasArgs))                                                       \
  X(startQuorAnchor,                                                                               \
    (const char *fName, const char *manName, const char *anchor, const char *name,                 \
     const char *args),                                                                            \
    (fName, manName, anchor, name, args))                                                          \
  X(endQuorAnchor, (const char *fName, const char *anchor), (fName, anchor))                       \
  X(writeLatexSpacing, (), ())                                                                     \
  X(writeStartAnnoItem, (const char *kind, const char *f, const char *path, const char *name),     \
    (kind, f, path, name))                                                                         \
  X(writeEndAnnoItem, (const char *name), (name))                                                  \
  X(startMemberDescription, (const char *anchor, const char *inheritId), (anchor, inheritId))      \
  X(endMemberDescription, (), ())                                                                  \
  X(startMemberDeclaration, (), ())                                                                \
  X(endMemberDeclaration, (const char *anchor, const char *inheritId), (anchor, inheritId))        \
  X(writeInheritedSectionTitle,                                                                    \
    (const char *id, const char *ref, const char *file, const char *anchor, const char *title,     \
     const char *name),                                                                            \
    (id, ref, file, anchor, title, name))                                                          \
  X(startIndent, (), ())                                                                           \
  X(endIndent, (), ())                                                                             \
  X(writeSynopsis, (), ())                                                                         \
  X(startClassDiagram, (), ())                                                                     \
  X(endClassDiagram, (const ClassDiagram &d, const char *fileName, const char *name),              \
    (d, fileName, name))                                                                           \
  X(startDotGraph, (), ())                                                                         \
  X(endDotGraph, (const DotClassGraph &g), (g))                                                    \
  X(startInclDepGraph, (), ())                                                                     \
  X(endInclDepGraph, (const DotInclDepGraph &g), (g))                                              \
  X(startGroupCollaboration, (), ())                                                               \
  X(endGroupCollaboration, (const DotGroupCollaboration &g), (g))                                  \
  X(startCallGraph, (), ())                                                                        \
  X(endCallGraph, (const DotCallGraph &g), (g))                                                    \
  X(startDirDepGraph, (), ())                                                                      \
  X(endDirDepGraph, (const DotDirDeps &g), (g))                                                    \
  X(writeGraphicalHierarchy, (const DotGfxHierarchyTable &g), (g))                                 \
  X(startQuickIndices, (), ())                                                                     \
  X(endQuickIndices, (), ())                                                                       \
  X(writeSplitBar, (const char *name), (name))                                                     \
  X(writeNavigationPath, (const char *s), (s))                                                     \
  X(writeLogo, (), ())                                                                             \
  X(writeQuickLinks, (bool compact, HighlightedItem hli, const char *file), (compact, hli, file))  \
  X(writeSummaryLink, (const char *file, const char *anchor, const char *title, bool first),       \
    (file, anchor, title, first))                                                                  \
  X(startContents, (), ())                                                                         \
  X(endContents, (), ())                                                                           \
  X(startTextBlock, (bool dense), (dense))                                                         \
  X(endTextBlock, (bool flag), (flag))                                                             \
  X(lastIndexPage, (), ())                                                                         \
  X(startMemberDocPrefixItem, (), ())                                                              \
  X(endMemberDocPrefixItem, (), ())                                                                \
  X(startMemberDocName, (bool flag), (flag))                                                       \
  X(endMemberDocName, (), ())                                                                      \
  X(startParameterType, (bool first, const char *key), (first, key))                               \
  X(endParameterType, (), ())                                                                      \
  X(startParameterName, (bool flag), (flag))                                                       \
  X(endParameterName, (bool last, bool emptyList, bool closeBracket),                              \
    (last, emptyList, closeBracket))                                                               \
  X(startParameterList, (bool openBracket), (openBracket))                                         \
  X(endParameterList, (), ())                                                                      \
  X(exceptionEntry, (const char *prefix, bool closeBracket), (prefix, closeBracket))               \
  X(startConstraintList, (const char *header), (header))                                           \
  X(startConstraintParam, (), ())                                                                  \
  X(endConstraintParam, (), ())                                                                    \
  X(startConstraintType, (), ())                                                                   \
  X(endConstraintType, (), ())                                                                     \
  X(startConstraintDocs, (), ())                                                                   \
  X(endConstraintDocs, (), ())                                                                     \
  X(endConstraintList, (), ())                                                                     \
  X(startMemberDocSimple, (), ())                                                                  \
  X(endMemberDocSimple, (), ())                                                                    \
  X(startInlineMemberType, (), ())                                                                 \
  X(endInlineMemberType, (), ())                                                                   \
  X(startInlineMemberName, (), ())                                                                 \
  X(endInlineMemberName, (), ())                                                                   \
  X(startInlineMemberDoc, (), ())                                                                  \
  X(endInlineMemberDoc, (), ())                                                                    \
  X(startLabels, (), ())                                                                           \
  X(writeLabel, (const char *l, bool isLast), (l, isLast))                                         \
  X(endLabels, (), ())

#endif
