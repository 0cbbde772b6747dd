# Expected values of the regression kernel tests (regression_kernels_test.cpp),
# from R. Run with
#   Rscript tests/unit/stats/regression_reference.R
options(digits = 15)
cat("== Gauss-Jordan: inverses and determinants\n")
mats <- list(
  swaps_both = matrix(c(1, 2, 3, 4, 5, 6, 7, 8, 10), 3, byrow = TRUE),
  row_only = matrix(c(0, 1, 2, 0), 2, byrow = TRUE),
  col_only = matrix(c(0, 2, 1, 0), 2, byrow = TRUE),
  spd4 = matrix(c(4, 1, 0.5, 0.2, 1, 3, 0.3, 0.1, 0.5, 0.3, 2, 0.4, 0.2, 0.1, 0.4, 1), 4, byrow = TRUE),
  three_cycle = matrix(c(0, 0, 3, 1, 0, 0, 0, 2, 0), 3, byrow = TRUE))
for (nm in names(mats)) {
  a <- mats[[nm]]
  cat(nm, "det =", det(a), "\n"); print(solve(a))
}
cat("== Multiple regression: lm on the small fixture\n")
x1 <- c(2.1, 3.4, 1.8, 5.6, 4.2, 6.3, 2.9, 5.1)
x2 <- c(10.5, 12.1, 9.8, 15.2, 11.7, 16.8, 10.9, 14.4)
y <- c(5.2, 7.9, 4.4, 12.8, 9.1, 14.7, 6.3, 11.2)
x1 <- readBin(writeBin(x1, raw(), size = 4), "double", size = 4, n = 8)
x2 <- readBin(writeBin(x2, raw(), size = 4), "double", size = 4, n = 8)
y <- readBin(writeBin(y, raw(), size = 4), "double", size = 4, n = 8)
fit <- lm(y ~ x1 + x2)
print(coef(fit))
print(summary(fit)$r.squared)
print(anova(fit))
X <- cbind(x1, x2)
print(solve(crossprod(scale(X, scale = FALSE))))
R <- cor(X); print(det(R))
cat("uncorrected x1*x2 =", sum(x1 * x2), " x2*x2 =", sum(x2 * x2), "\n")
