#ifndef CODE_H
#define CODE_H

// not built yet: frees the C-family highlighter's buffers.
inline void codeFreeScanner() {}

// not built yet: resets the C-family highlighter to its starting state.
inline void resetCCodeParserState() {}

#endif
