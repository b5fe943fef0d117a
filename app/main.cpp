/*
 * Hands the process's arguments to runProgram and returns its result as the exit status.
 */
#include "startup.h"

int main(int argc, char *argv[])
{
    return brelvane::runProgram(argc, argv);
}
