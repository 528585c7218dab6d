// A real-money purchase handed to the pay order, with the player's own values that the payment passes on.
#pragma once

#include <string>

// Asks the gateway for an order of the product (its class code, its price in tenths of the currency unit and its
// name); the platform's payment follows the answer.
void sendPayOrder(const std::string& productCode, int priceInTenths, const std::string& productName);
