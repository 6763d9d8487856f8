#ifndef STARTUP_H
#define STARTUP_H

/** Builds the run's global state: locale, run timer, parser registry, extension
 *  map and the global collections. Called first by main. */
void initQuorvex();
/** Frees what initQuorvex and the phases created; called before every orderly exit. */
void cleanUpQuorvex();
/** Exit handler: removes the temporary stores unless the run completed. */
void exitQuorvex();
/** SIGINT handler: removes the temporary stores, stops our own child processes
 *  and ends the process with status 1. Async-signal-safe. */
[[noreturn]] void stopQuorvex(int signal);
/** Registers exitQuorvex as exit handler, once however often it is called. The
 *  input phase does so first of all, so that every fatal end of the run says so. */
void installExitHandler();
/** Takes the store names of Quorvex::entryDBFileName and Quorvex::objDBFileName
 *  into use for the handlers and installs exitQuorvex and stopQuorvex. Called by
 *  the input phase once the names are set. */
void installCleanupHandlers();

/** Empties the global collections. */
void clearAll();
/** Writes the size figures of the global dictionaries to standard error. */
void statistics();

#endif
