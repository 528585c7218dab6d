// The login values that the gateway login fills and the login and reconnection messages carry.
#pragma once

#include <string>

// Tokens and session ids travel in the clear on the wire; they are never logged.
extern int my_accountid;
extern int my_serverid;
extern std::string my_token;
extern std::string my_sessionid;
