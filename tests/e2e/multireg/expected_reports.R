# Writes expected/REPORT.TXT (and STORED.TXT) of each MULTIREG case from R,
# on the single-precision values: the sums and matrices from crossprod(),
# cov() and cor(), det(cor(X)), the coefficients, their standard errors, t
# and probabilities from lm() and summary(), (X'X)^-1 as solve() of the
# centred cross products, the coefficient matrices from vcov() and
# cov2cor(), the analysis of variance from the fitted values, the residual
# table and Durbin-Watson from resid(). STORED.TXT is STAT's report of the
# stored residuals (as single-precision values).
#   Rscript tests/e2e/multireg/expected_reports.R   (from the repository root)
source("tests/e2e/stat/stat_report.R")
source("tests/e2e/half_away.R")

dashes <- function(n) strrep("-", n)

triangle <- function(numbers, a, fmt) {
  o <- paste0(paste(hsprintf("         %3d   ", numbers), collapse = ""), "\n")
  for (i in seq_along(numbers)) {
    o <- paste0(o, hsprintf("%3d", numbers[i]), paste(hsprintf(fmt, a[i, seq_len(i)]), collapse = ""), "\n")
  }
  o
}
matrix_block <- function(heading, numbers, a, fmt) paste0(heading, "\n", triangle(numbers, a, fmt), "\n", "\n")

multireg_report <- function(tab, dep, indep, first, last, opts = rep(TRUE, 8), store = FALSE, name = "DATA",
                            codes = list(ff = "\014", con = "\017", coff = "\022")) {
  vars <- c(indep, dep); p <- length(vars); k <- p - 1
  D <- sapply(vars, function(v) tab$cols[[v]][first:last]); n <- nrow(D)
  X <- D[, 1:k, drop = FALSE]; y <- D[, p]
  o <- ""
  if (p > 5) o <- paste0(codes$con, "\n\n")
  o <- paste0(o, hsprintf("\n\n          Data file : \016%s\024\n", name), hsprintf("          Title : %s\n\n\n", tab$title),
              "          Function : MULTIREG\n", hsprintf("          Data case no. %d to %d\n\n", first, last))
  for (v in vars) o <- paste0(o, hsprintf("          %s\n", tab$vars[[v]]$desc))
  rule <- paste0("     ", dashes(67), "\n")
  o <- paste0(o, "\n", "                                                         Uncorrected\n",
              "          Minimum     Maximum         Sum        Mean    Sum of Squares\n", rule)
  for (j in 1:p) o <- paste0(o, hsprintf("    %3d %9.2f %11.2f %11.2f %11.3f %17.2f\n", vars[j], min(D[, j]), max(D[, j]),
                                         sum(D[, j]), mean(D[, j]), sum(D[, j]^2)))
  o <- paste0(o, rule, hsprintf("\n\n\n     %d Cases read       %d Missing cases discarded\n\n", n, 0))
  Dc <- scale(D, scale = FALSE)
  sdv <- apply(D, 2, sd)
  R <- cov(D) / outer(sdv, sdv); R[sdv == 0, ] <- 0; R[, sdv == 0] <- 0
  if (opts[1]) o <- paste0(o, matrix_block(paste0("\n\n     Uncorrected  Sums  of  Squares  and  Cross  Products  Matrix\n    ", dashes(62), "\n"), vars, crossprod(D), " %13.5e "))
  if (opts[2]) o <- paste0(o, matrix_block(paste0("\n     Corrected  Sums  of  Squares  and  Cross  Products  Matrix\n    ", dashes(60), "\n"), vars, crossprod(Dc), " %13.5e "))
  if (opts[3]) o <- paste0(o, matrix_block(paste0("\n     Variance - Covariance  Matrix\n    ", dashes(31), "\n"), vars, cov(D), " %13.5e "))
  if (opts[4]) o <- paste0(o, matrix_block(paste0("\n     Correlation  Matrix\n    ", dashes(21), "\n"), vars, R, " %10.3f    "))
  Rx <- R[1:k, 1:k, drop = FALSE]
  d <- det(Rx)
  singular <- any(sdv[1:k] == 0) || rcond(Rx) < 1e-12
  if (singular) d <- 0
  o <- paste0(o, hsprintf("\n\n     Determinant of matrix = %f\n\n", d))
  if (singular) return(list(report = paste0(o, if (p > 5) paste0(codes$coff, "\n\n") else "")))

  fit <- lm(y ~ X); s <- summary(fit); V <- vcov(fit)[-1, -1, drop = FALSE]
  if (opts[5]) o <- paste0(o, matrix_block(paste0("\n\n     X'X  Inverse  Matrix\n    ", dashes(22), "\n"), indep, solve(crossprod(scale(X, scale = FALSE))), " %13.5e "))
  if (opts[6]) o <- paste0(o, matrix_block(paste0("\n     Coefficient  Variance - Covariance  Matrix\n    ", dashes(44), "\n"), indep, V, " %13.5e "))
  if (opts[7] && !(k < 2 && opts[6])) o <- paste0(o, matrix_block(paste0("\n     Coefficient  Correlation  Matrix\n    ", dashes(34), "\n"), indep, cov2cor(V), " %10.3f "))
  co <- s$coefficients[-1, , drop = FALSE]
  beta <- co[, 1] * sdv[1:k] / sdv[p]
  o <- paste0(o, "\n", "Variable  Regression      Standard  Std. Partial   Std. Err. of  Student\n",
              "Number    Coefficient     Error     Regr. Coeff.   Partial Coef  T Value  Prob.\n", dashes(79), "\n")
  for (i in 1:k) o <- paste0(o, hsprintf(" %3d     %12.4e %12.4e  %12.4e   %12.4e  %7.3f  %5.3f\n", indep[i], co[i, 1], co[i, 2],
                                         beta[i], beta[i] / co[i, 3], co[i, 3], co[i, 4]))
  df_res <- n - p
  ss_reg <- sum((fitted(fit) - mean(y))^2); ss_res <- sum(resid(fit)^2); ss_tot <- sum((y - mean(y))^2)
  fst <- s$fstatistic
  o <- paste0(o, dashes(79), "\n", hsprintf("\n     Intercept                               = %f\n", coef(fit)[[1]]),
              hsprintf("     Coefficient of Determination (R-Square) = %9.3f\n", s$r.squared),
              hsprintf("     Adjusted R-Square                       = %9.3f\n", s$adj.r.squared),
              hsprintf("     Multiple R                              = %9.3f\n", sqrt(s$r.squared)),
              hsprintf("     Standard Err of Est.                    = %9.3f\n", s$sigma), "\n\n",
              "                         ANALYSIS OF VARIANCE TABLE\n", "\n",
              "               Sum of Squares     df           Mean Square       F      Signif\n", " ", dashes(78), "\n",
              hsprintf("  Regression  %15.6f  %5d      %16.5f  %8.2f   %7.3f\n", ss_reg, k, ss_reg / k, fst[["value"]],
                       pf(fst[["value"]], fst[["numdf"]], fst[["dendf"]], lower.tail = FALSE)),
              hsprintf("  Residual    %15.6f  %5d      %16.5f\n", ss_res, df_res, ss_res / df_res),
              hsprintf("  Total       %15.6f  %5d\n", ss_tot, n - 1), " ", dashes(78), "\n\n")
  e <- resid(fit)
  if (opts[8] || store) {
    if (opts[8]) {
      o <- paste0(o, "\n\n", "                          RESIDUAL TABLE\n", "\n",
                  "      Case#    Observed    Predicted    Residual     Std. Res\n", "     ", dashes(57), "\n")
      for (i in 1:n) o <- paste0(o, hsprintf("    %6d %12.3f %12.3f %11.4f %12.4f\n", first + i - 1, y[i], fitted(fit)[[i]],
                                             e[[i]], e[[i]] / s$sigma))
      o <- paste0(o, "     ", dashes(57), "\n")
    }
    o <- paste0(o, hsprintf("\n      Durbin-Watson Statistic = %f\n\n", sum(diff(e)^2) / sum(e^2)))
  }
  o <- paste0(o, codes$ff, if (p > 5) paste0(codes$coff, "\n\n") else "")
  list(report = o, residuals = f32(unname(e)))
}

case_dir <- function(dir) file.path("tests/e2e/multireg", dir)
case <- function(dir, ..., stored_var = 0) {
  tab <- read_tab(file.path(case_dir(dir), "data.tab"))
  dir.create(file.path(case_dir(dir), "expected"), showWarnings = FALSE)
  r <- multireg_report(tab, ...)
  write_report(r$report, file.path(case_dir(dir), "expected", "REPORT.TXT"))
  if (stored_var > 0) {
    # STAT of the stored residuals: the new variable as the file holds it.
    tab$cols[[stored_var]] <- r$residuals
    tab$vars[[stored_var]] <- list(type = "N", desc = "Residual")
    write_report(stat_report(tab, vars = stored_var, skew = FALSE, first = 1, last = tab$n),
                 file.path(case_dir(dir), "expected", "STORED.TXT"))
  }
}

case("all_options", dep = 4, indep = c(2, 3), first = 1, last = 8, store = TRUE, stored_var = 6)
case("singular", dep = 4, indep = c(2, 3), first = 1, last = 6, opts = c(FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE))
case("wheat", dep = 6, indep = c(2, 4), first = 1, last = 12, opts = c(FALSE, FALSE, FALSE, TRUE, FALSE, TRUE, TRUE, TRUE))
