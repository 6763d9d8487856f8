#ifndef INDEX_H
#define INDEX_H

// not built yet: resets the class member index tables.
inline void initClassMemberIndices() {}
// not built yet: resets the namespace member index tables.
inline void initNamespaceMemberIndices() {}
// not built yet: resets the file member index tables.
inline void initFileMemberIndices() {}

#endif
