#ifndef LINKIFY_H
#define LINKIFY_H

// The parts of the link writers (util.h) that callers other than the writers themselves need.

class MemberDef;

/** The options that decide which reference lists addDocCrossReference fills. */
struct CrossRefOptions
{
  bool referencedByRelation = false; // REFERENCED_BY_RELATION
  bool referencesRelation = false;   // REFERENCES_RELATION
  bool callerGraph = false;          // CALLER_GRAPH
  bool callGraph = false;            // CALL_GRAPH

  /** The options as configured. */
  static CrossRefOptions fromConfig();
};

/** addDocCrossReference with the options given instead of the configured ones. */
void addDocCrossReference(MemberDef *src, MemberDef *dst, const CrossRefOptions &opt);

/** Forgets the word lookups linkifyText() remembered while the model was settled. */
void clearLinkifyMemo();

#endif
