#pragma once
// The capitalisation factors that every income card computes alike, each rounded half away from zero to
// four decimals.
namespace doza {

// r + r / ((1 + r)^n − 1): the annual repayment of key money amortised over n years at the yield r;
// 0 when r or n is 0.
double AnnualRepaymentFactor(double r, double n);

// (r − g) / (1 − ((1 + g) / (1 + r))^n), or r / (1 − (1 / (1 + r))^n) when g is 0 (元利逓増償還率);
// 0 when r or n is 0.
double GrowingRepaymentFactor(double r, double g, double n);

// q^m (1 − q^n) / (1 − q^(n+m)) with q = (1 + g) / (1 + r) (未収入期間修正率).
double UncollectedPeriodRate(double r, double g, double n, double m);

} // namespace doza
