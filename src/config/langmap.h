#ifndef LANGMAP_H
#define LANGMAP_H

#include "qcstring.h"
#include "types.h"

/** Enters the built-in extension defaults (after the parsers are registered). */
void initDefaultExtensionMapping();
/** Maps \a extension (with or without its dot) to the language named \a language.
 *  False when the language is unknown or the extension empty. */
bool updateLanguageMapping(const QCString &extension, const QCString &language);
/** The language of a file from the extension after its last dot; C++ when unknown. */
SrcLangExt getLanguageFromFileName(const QCString &fileName);

#endif
