# Writes expected/REPORT.TXT of the PROBIT cases from R, by the program's
# own iteration (the normal tail of Abramowitz and Stegun 26.2.17, the
# empirical probit of 26.2.23, ln 10 as 2.302585, at most 10 iterations
# stopping at a 0.5 % change of the slope), with the probability as the
# program's chi-square series cut to four decimals. Each case also fits
# glm(cbind(r, n - r) ~ log10(x), binomial(link = "probit")) and stops when
# the slope and log ED50 differ from it by more than the case allows.
#   Rscript tests/e2e/probit/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

tail26217 <- function(d) {
  a <- abs(d); t <- 1 / (1 + 0.2316419 * a)
  0.3989423 * exp(-a^2 / 2) * t * ((((1.330274 * t - 1.821256) * t + 1.781478) * t - 0.3565638) * t + 0.3193815)
}
pnorm26217 <- function(d) ifelse(d >= 0, 1 - tail26217(d), tail26217(d))
probit26223 <- function(p) {
  sapply(p, function(p) {
    if (p <= 0) return(-9.999999e+24)
    if (p == 1) return(9.999999e+24)
    a <- if (p > 0.5) 1 - p else p
    t <- sqrt(abs(log(1 / a^2)))
    z <- t - (2.515517 + 0.802853 * t + 0.010328 * t^2) / (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3)
    if (p > 0.5) 5 + z else 5 - z
  })
}

# The chi-square probability as the program takes it: the series with pi as
# 3.14159 (odd df about 1e-6 off pchisq, which the cut to four decimals can
# show), checked against pchisq.
chisq_series <- function(x, v) {
  g <- if (v < 2) 1 else prod(seq(v, 2, by = -2))
  L <- x^((v + 1) %/% 2) * exp(-x / 2) / g
  F <- if (v %% 2 == 0) 1 else if (x > 0) sqrt(2 / x / 3.14159) else 0
  S <- 1; t <- 1; j <- 1
  repeat { t <- t * x / (v + 2 * j); if (t <= 1e-06) break; S <- S + t; j <- j + 1 }
  q <- 1 - L * F * S
  stopifnot(abs(q - pchisq(x, v, lower.tail = FALSE)) < 1e-5)
  if (q < 0) 0 else floor(q * 10000) / 10000
}

probit_fit <- function(conc, n, r, C) {
  x <- log(conc) / 2.302585
  p <- ifelse(n == 0, 0, (r / n - C) / (1 - C))
  y <- probit26223(p)
  ok <- y > -9.999999e+24 & y < 9.999999e+24
  b <- coef(lm(y[ok] ~ x[ok]))[2]; a <- mean(y[ok]) - b * mean(x[ok])
  for (it in 1:10) {
    prev <- b
    Y <- a + b * x; d <- Y - 5; Z <- 0.3989423 * exp(-0.5 * d^2); P <- pnorm26217(d)
    A <- C / (1 - C) + P
    w <- ifelse(P == 1 | A == 0, 0, n * Z^2 / (1 - P) / A)
    y <- ifelse(Z != 0, Y + (p - P) / Z, Y)
    sw <- sum(w); mx <- sum(w * x) / sw; my <- sum(w * y) / sw
    sxx <- sum(w * x^2) - sum(w * x)^2 / sw; sxy <- sum(w * x * y) - sum(w * x) * sum(w * y) / sw
    syy <- sum(w * y^2) - sum(w * y)^2 / sw
    b <- sxy / sxx; a <- my - b * mx
    if (abs((b - prev) / b) <= 0.005) break
    stopifnot(it < 10)
  }
  m <- (5 - a) / b
  chi <- max(0, syy - sxy^2 / sxx); df <- length(x) - 2
  list(b = unname(b), a = unname(a), vb = 1 / sxx, chi = chi, df = df,
       prob = if (df == 0) 0 else chisq_series(chi, df),
       m = unname(m), vm = unname(((m - mx)^2 / sxx + 1 / sw) / b^2), ed50 = unname(10^m))
}

case <- function(dir, first, last, C = 0, tolerance) {
  tab <- read_tab(file.path("tests/e2e/probit", dir, "data.tab"))
  rows <- first:last
  conc <- tab$cols[[1]][rows]; n <- tab$cols[[2]][rows]; r <- tab$cols[[3]][rows]
  f <- probit_fit(conc, n, r, C)
  if (C == 0) {
    g <- glm(cbind(r, n - r) ~ log10(conc), family = binomial(link = "probit"))
    # glm's probits are z, the program's z + 5: the same slope, and the
    # intercept 5 above.
    stopifnot(abs(f$b - coef(g)[2]) <= tolerance * abs(coef(g)[2]),
              abs(f$m + coef(g)[1] / coef(g)[2]) <= tolerance)
  }
  s <- c(sprintf("\n\n          Data file : \x0e%s\x14\n", "DATA"), sprintf("          Title : %s\n\n\n", tab$title),
         "          Function : PROBIT\n", sprintf("          Data case no. %d to %d\n", first, last),
         "\n\n                  P R O B I T     A N A L Y S I S\n",
         "                 -----------------------------------\n\n",
         hsprintf("                  Slope (b) =            %10.7lf\n", f$b),
         hsprintf("                  Intercept (a) =        %10.7lf\n", f$a),
         hsprintf("                  Variance of Slope =    %10.7lf\n", f$vb),
         hsprintf("                  Chi-square* =          %10.7lf\n", f$chi),
         hsprintf("                  Probability =          %10.7lf\n", f$prob),
         sprintf("                  DF =                   %10d\n", as.integer(f$df)),
         hsprintf("                  Log ED50 =             %10.7lf\n", f$m),
         sprintf("                  Variance of log ED50 = %15.7e\n", f$vm),
         hsprintf("                  ED50 =                 %10.7lf\n", f$ed50),
         "\n                 -----------------------------------\n\n",
         "                 *This is an approximation.\n", "\x0c")
  out <- file.path("tests/e2e/probit", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(paste(s, collapse = ""), file.path(out, "REPORT.TXT"))
}

case("finney", 1, 5, tolerance = 1e-3)
case("control", 2, 7, C = 0.1)
case("all_respond", 1, 6, tolerance = 1e-3)
case("two_doses", 1, 2, tolerance = 1e-3)
