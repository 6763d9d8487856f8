#ifndef MESSAGE_H
#define MESSAGE_H

/** Prints "Error: " and the formatted text to the warning stream; no newline added. */
void err(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

#endif
