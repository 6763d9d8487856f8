#ifndef GRAPHWORKERS_H
#define GRAPHWORKERS_H

// How many workers run the external renderers: the graph tool and the formula converters.

/** The workers for a DOT_NUM_THREADS of \a requested: at most 32; 0 means one more than the
 *  machine's cores (at least 2). */
int graphWorkerCount(int requested);

#endif
