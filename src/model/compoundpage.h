#ifndef COMPOUNDPAGE_H
#define COMPOUNDPAGE_H

// Pieces that the namespace, file and group compounds and their pages share.

#include <functional>
#include <memory>

#include "layout.h"
#include "qcstring.h"

class Definition;
class FileDef;
class MemberDef;
class MemberGroupSDict;
class MemberList;
class MemberLists;
class NamespaceDef;
class OutputList;

/** The brief description of \a d as the page's first paragraph, with a link to the details
 *  in HTML when there are any; then, in every case unless \a synopsis is false, the synopsis
 *  heading. The brief text is parsed as one line unless \a singleLine is false. */
void writeBriefParagraph(OutputList &ol, Definition *d, bool singleLine = true,
                         bool synopsis = true);
/** The heading of the detailed description: a ruler except in HTML, the "details" anchor in
 *  HTML, and \a title. */
void writeDetailsHeading(OutputList &ol, const QCString &title);
/** The repeated brief and the detailed documentation of \a d. */
void writeDetailsText(OutputList &ol, Definition *d);
/** The author section of man pages. */
void writeManAuthorSection(OutputList &ol);
/** The member groups that get a section of their own: not those written inside a section
 *  (with \a subGrouping) and not those headed "[NOHEADER]". */
void writeOwnMemberGroups(OutputList &ol, MemberGroupSDict *groups, bool subGrouping,
                          NamespaceDef *nd, FileDef *fd);
/** The separate HTML member pages of every documentation list of \a lists. */
void writeDocumentationListPages(OutputList &ol, const MemberLists &lists, const QCString &scope,
                                 Definition *container);

/** Appends \a md to the typed list \a ml of \a container, marked for sorting when
 *  SORT_BRIEF_DOCS (declaration lists) or SORT_MEMBER_DOCS (documentation lists) asks; a
 *  declaration list becomes the member's section in \a container. */
void appendToCompoundList(MemberList *ml, MemberDef *md, Definition *container);
/** Registers the section labels of \a d's detailed documentation, then those of its member
 *  groups (when it has any) and of the members of its declaration lists. */
void findSectionsInCompound(Definition *d, MemberGroupSDict *groups, const MemberLists &lists);
/** Moves the members of \a d's declaration lists that carry a member-group id into the
 *  member groups of \a groups, which is made when there is none and a group is needed. */
void addCompoundMembersToMemberGroups(const MemberLists &lists,
                                      std::unique_ptr<MemberGroupSDict> &groups, Definition *d);

/** The summary links at the top of a file, namespace or group page (HTML only): one per
 *  visible declaration list of \a lists and one per section of \a part for which
 *  \a sectionLabel gives an anchor (empty: that section gets no link). */
void writeCompoundSummaryLinks(OutputList &ol, Definition *d, LayoutDocManager::LayoutPart part,
                               const MemberLists &lists,
                               const std::function<QCString(LayoutDocEntry::Kind)> &sectionLabel);
/** The navigation table of a member page: a row for every member of \a all that \a shown
 *  accepts, the current member \a currentMd highlighted. */
void writeQuickMemberLinkTable(OutputList &ol, const MemberList *all, const MemberDef *currentMd,
                               const std::function<bool(const MemberDef *)> &shown);

#endif
