#ifndef ADJUSTCONFIG_H
#define ADJUSTCONFIG_H

/** Makes the option values final: environment references, typed values, the
 *  consistency checks, then the warning format. */
void checkConfiguration();
/** Turns options into run-wide state: translator, include path, extension map,
 *  macro names to expand, aliases and the tab blanks. */
void adjustConfiguration();

/** Fills Quorvex::aliasDict from ALIASES, then expands and escapes the values. */
void readAliases();
/** Replaces each alias text by its expansion, in dictionary order. */
void expandAliases();
/** Turns each "\n" of an alias text into a line break command. */
void escapeAliases();

#endif
