# Expected values for the STAT and ANOVA-1 unit and end-to-end tests, from R
# on the single-precision values the data file stores. Run with
#   Rscript tests/unit/analyses/reference.R
f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))

shape <- function(x) {
  n <- length(x); m <- mean(x); d <- x - m
  ss <- sum(d^2); v <- ss / (n - 1); s <- sqrt(v)
  m3 <- sum(d^3); m4 <- sum(d^4)
  g1 <- n * m3 / ((n - 1) * (n - 2)) / v / s
  g2 <- n * ((n + 1) * m4 - 3 * (n - 1) * ss^2 / n) / ((n - 1) * (n - 2) * (n - 3)) / v^2
  se1 <- sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)))
  se2 <- sqrt(24 * n * (n - 1)^2 / ((n - 3) * (n - 2) * (n + 3) * (n + 5)))
  t1 <- g1 / se1; t2 <- g2 / se2
  c(n = n, min = min(x), max = max(x), sum = sum(x), mean = m, var = v, sd = s,
    se = sqrt(v / n), g1 = g1, t1 = t1, p1 = 1 - pt(abs(t1), n - 1),
    g2 = g2, t2 = t2, p2 = 1 - pt(abs(t2), n - 1))
}

cat("== STAT: yield, 10 values\n")
yield <- f32(c(12.5, 14.25, 9.75, 11.0, 15.5, 13.25, 10.5, 18.75, 12.0, 11.5))
print(shape(yield), digits = 12)
cat("== STAT: skewed, 12 values\n")
skewed <- f32(c(1.2, 1.5, 1.1, 1.3, 2.8, 1.4, 1.25, 4.6, 1.05, 1.35, 1.6, 9.9))
print(shape(skewed), digits = 12)
cat("== STAT: height, 9 values\n")
height <- f32(c(101.5, 98.2, 103.7, 99.9, 100.4, 97.6, 102.3, 104.8, 96.1))
print(shape(height)[1:8], digits = 12)

one <- function(y, g) {
  g <- factor(g)
  fit <- aov(y ~ g)
  print(summary(fit), digits = 10)
  n <- tapply(y, g, length); s <- tapply(y, g, sum); m <- tapply(y, g, mean)
  sd <- tapply(y, g, sd)
  mse <- deviance(fit) / df.residual(fit)
  print(data.frame(n = n, sum = s, mean = m, sd = sd, se = sqrt(mse / n)), digits = 10)
  cat("grand mean", mean(y), "total sd", sd(y), "total se", sd(y) / sqrt(length(y)),
      "root mse", sqrt(mse), "cv", sqrt(mse) / mean(y) * 100, "\n")
  keep <- n >= 2
  if (sum(keep) >= 2) print(bartlett.test(y[g %in% names(n)[keep]], droplevels(g[g %in% names(n)[keep]])))
  invisible(list(m = m, n = n, mse = mse, df = df.residual(fit)))
}
contrast <- function(r, c) {
  L <- sum(c * r$m); q <- sum(c^2 / r$n); W <- sum(c^2)
  ss <- L^2 / q; F <- ss / r$mse
  cat("contrast", c, ": SS", ss, "effect", L / W, "error", sqrt(r$mse * q) / W, "F", F,
      "p", pf(F, 1, r$df, lower.tail = FALSE), "\n")
}

cat("== ANOVA-1: four treatments, unequal counts\n")
g4 <- c(1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4)
y4 <- f32(c(20.1, 21.4, 19.8, 22.0, 24.5, 25.1, 23.9, 18.2, 17.6, 19.0, 18.8, 17.9,
            22.3, 21.7, 23.0, 22.6))
r4 <- one(y4, g4)
contrast(r4, c(1, 1, -1, -1))
contrast(r4, c(1, -1, 0, 0))
contrast(r4, c(3, -1, -1, -1))

cat("== ANOVA-1: balanced, three treatments of four\n")
g3 <- rep(1:3, each = 4)
y3 <- f32(c(5.2, 4.8, 5.5, 5.1, 6.3, 6.0, 6.8, 6.1, 4.1, 4.5, 3.9, 4.4))
r3 <- one(y3, g3)
contrast(r3, c(1, 0, -1))
contrast(r3, c(1, -2, 1))

cat("== ANOVA-1: small scale (around 0.001)\n")
gs <- rep(1:3, each = 4)
ys <- f32(c(0.00101, 0.00103, 0.00099, 0.00102, 0.00110, 0.00108, 0.00111, 0.00109,
            0.00095, 0.00097, 0.00096, 0.00094))
one(ys, gs)

cat("== Bartlett statistics and exact tails, more digits\n")
bt <- function(y, g) { b <- bartlett.test(y, factor(g)); cat(sprintf("K2 %.10f df %d p %.10f\n", b$statistic, b$parameter, b$p.value)) }
bt(y4, g4); bt(y3, g3); bt(ys, gs)
cat(sprintf("F tails: %.10f %.10f %.10f\n", pf(51.32739, 3, 12, lower.tail = FALSE),
            pf(45.36734, 2, 9, lower.tail = FALSE), pf(999.99, 3, 12, lower.tail = FALSE)))

cat("== ANOVA-1 four treatments, full digits\n")
full <- function(y, g) {
  fit <- aov(y ~ factor(g)); mse <- deviance(fit) / df.residual(fit)
  n <- tapply(y, g, length); m <- tapply(y, g, mean)
  cat(sprintf("SST %.12f grand %.12f totsd %.12f totse %.12f rootmse %.12f cv %.12f\n",
      sum((y - mean(y))^2), mean(y), sd(y), sd(y) / sqrt(length(y)), sqrt(mse), sqrt(mse) / mean(y) * 100))
  cat(sprintf("treat %s n %d sum %.12f mean %.12f sd %.12f se %.12f\n", names(n), n, tapply(y, g, sum), m,
      tapply(y, g, sd), sqrt(mse / n)), sep = "")
}
full(y4, g4)
for (cc in list(c(1, 1, -1, -1), c(1, -1, 0, 0), c(3, -1, -1, -1))) {
  L <- sum(cc * r4$m); q <- sum(cc^2 / r4$n); W <- sum(cc^2)
  cat(sprintf("contrast SS %.12f effect %.12f error %.12f F %.12f p %.12f\n", L^2 / q, L / W,
      sqrt(r4$mse * q) / W, L^2 / q / r4$mse, pf(L^2 / q / r4$mse, 1, r4$df, lower.tail = FALSE)))
}
