// A real-money purchase handed to the pay order, with the player's own values that the payment passes on.
#pragma once

#include <string>

// Asks the gateway for an order of the product (its class code, its price in tenths of the currency unit and its
// name); the platform's payment follows the answer.
void sendPayOrder(const std::string& productCode, int priceInTenths, const std::string& productName);

// A paid order whose settling notice has gone to the server and that the server has not answered for yet. It is kept
// in the save folder, so that a cut link or a restart does not lose it; one is kept at a time, since the server's
// answers do not name the order and the next answer to a notice is taken as that notice's.
namespace UnsettledOrder {
// Keeps the order and waits for its answer; call it as its notice goes out.
void sent(const std::string& order);
// The kept order, empty when none waits.
std::string kept();
// An answer for the notice has come (its settlement, or a refusal that ends the order): the kept order goes. An
// answer that comes while no notice has been sent since the start is not for it.
void answered();
}  // namespace UnsettledOrder
