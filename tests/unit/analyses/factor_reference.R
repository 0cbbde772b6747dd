# Expected figures for tests/unit/analyses/factor_compute_test.cpp.
# Rscript factor_reference.R
options(digits = 12)
library(MASS)
# Yates's oats split plot: blocks, varieties on whole plots, nitrogen on subplots.
o <- oats[order(oats$B, oats$V, oats$N), ]
cat("oats y in cell order:", o$Y, "\n")
print(summary(aov(Y ~ V * N + Error(B / V), data = o)))
print(model.tables(aov(Y ~ V * N + Error(B / V), data = o), "means"), digits = 10)

# A randomised complete block with a covariate: 4 blocks x 3 treatments.
d <- data.frame(R = factor(rep(1:4, each = 3)), A = factor(rep(1:3, 4)),
                x = c(10.1, 12.3, 11.0, 9.7, 12.9, 10.4, 11.2, 13.5, 12.1, 10.0, 12.2, 11.6),
                y = c(21.5, 26.0, 23.1, 20.2, 27.4, 22.0, 23.3, 28.8, 25.9, 21.0, 25.5, 24.4))
fit <- lm(y ~ R + A + x, data = d)
print(anova(fit))
print(drop1(fit, test = "F"), digits = 12)
cat("b =", coef(fit)["x"], "\n")
cat("error SS adj =", deviance(fit), " df", df.residual(fit), "\n")
# Adjusted means: the fitted treatment means at the grand mean of x.
nd <- expand.grid(R = factor(1:4), A = factor(1:3), x = mean(d$x))
p <- predict(fit, nd)
cat("adjusted A means:", tapply(p, nd$A, mean), "\n")
cat("adjusted R means:", tapply(p, nd$R, mean), "\n")
# Effective error mean square of A (Cochran & Cox): MSE (1 + Txx / ((a-1) Exx)).
Exx <- deviance(lm(x ~ R + A, data = d)); Axx <- deviance(lm(x ~ R, data = d)) - Exx
mse <- deviance(fit) / df.residual(fit)
cat("EEMS A =", mse * (1 + Axx / (2 * Exx)), " s =", sqrt(mse * (1 + Axx / (2 * Exx)) / 4), "\n")
cat("Exx", Exx, "Axx", Axx, "\n")

# One missing plot filled with its Yates value: error SS and df as lm without it.
d2 <- d[-5, ]
fit2 <- lm(y ~ R + A, data = d2)
cat("without plot 5: error SS", deviance(fit2), "df", df.residual(fit2), "\n")
r <- 4; t <- 3
B <- sum(d2$y[d2$R == 2]); Tt <- sum(d2$y[d2$A == 2]); G <- sum(d2$y)
cat("Yates estimate", (r * B + t * Tt - G) / ((r - 1) * (t - 1)), "\n")
print(anova(fit2))

# The oats figures FACTOR adds: blocks tested against the whole-plot error,
# probabilities, standard errors of means and the coefficient of variation.
cat("F R =", 3175.05555556 / 601.330555556, " p =", pf(3175.05555556 / 601.330555556, 5, 10, lower.tail = FALSE), "\n")
cat("p V =", pf(893.180555556 / 601.330555556, 2, 10, lower.tail = FALSE),
    " p N =", pf(6673.5 / 177.083333333, 3, 45, lower.tail = FALSE), "\n")
cat("s V =", sqrt(601.330555556 / 24), " s N =", sqrt(177.083333333 / 18), " s VN =", sqrt(177.083333333 / 6), "\n")
cat("CV =", 100 * sqrt(177.083333333) / mean(oats$Y), "\n")
# The covariance example: probabilities and the adjusted block test.
cat("p x =", pf(5.06912465565 / 0.0705084022, 1, 5, lower.tail = FALSE), "\n")
