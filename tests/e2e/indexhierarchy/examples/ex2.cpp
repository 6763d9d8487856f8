// Gives the fixture a second example source with one function.
int other() { return 1; }
