/*
 * Defines the login globals once for the whole program; ids start at 0, strings empty.
 */
#include "game/protocol/session.h"

int my_accountid = 0;
int my_serverid = 0;
std::string my_token;
std::string my_sessionid;
