#ifndef CODE_H
#define CODE_H

// not built yet: frees the C-family highlighter's buffers.
inline void codeFreeScanner() {}

#endif
