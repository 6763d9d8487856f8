#ifndef FOUNDATION_JAVATAGS_H
#define FOUNDATION_JAVATAGS_H

/** Whether an '@' word in a Java comment is text whatever its name: one written as a step
 *  of a path ("//foo[@mode", "a/@b", "x=@y"), or followed by "=" or "'" as an attribute or
 *  a suffix ("@include='x'", "@JsonIgnore'd"), is the text it shows. \a before is the
 *  character before the '@' ('\0' at the start), \a after the one after the name. */
bool javaAtWordIsText(char before, char after);

#endif
