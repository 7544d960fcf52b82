#include "netclient/net_engine.h"
