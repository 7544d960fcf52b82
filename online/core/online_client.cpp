#include "online/core/online_client.h"
